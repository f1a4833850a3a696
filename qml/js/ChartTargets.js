.pragma library
// The target points a live sample adds to the current, speed and position charts, by the joint's
// remembered run-mode code: null for a code without targets (nothing is added). Code 8 (8-byte
// profile position) is plotted only where `withProfile` says so.

function targets(code, value, value1, withProfile) {
    switch (code) {
    case 1: case 15: return { current: value, speed: 0, position: 0 }
    case 2: case 14: return { current: 0, speed: value, position: 0 }
    case 3: case 13: return { current: 0, speed: 0, position: value }
    case 8: return withProfile ? { current: 0, speed: value1 === undefined ? 0 : value1, position: value, profile: true } : null
    }
    return null
}
