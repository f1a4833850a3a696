// Rotations of the 3D scene as the nodes' Euler angles (degrees, applied in the order Qt Quick
// 3D uses: z, then x, then y), for records that store a pose as rx, ry, rz.
.pragma library

function eulerFromQuaternion(q) {
    var x = q.x, y = q.y, z = q.z, w = q.scalar
    var len = x * x + y * y + z * z + w * w
    if (len > 0 && Math.abs(len - 1) > 1e-6) {
        var s = Math.sqrt(len)
        x /= s; y /= s; z /= s; w /= s
    }
    var sinp = -2 * (y * z - x * w)
    var pitch, yaw, roll
    if (Math.abs(sinp) >= 1 - 1e-7) {
        // Looking straight up or down: roll folds into yaw.
        pitch = sinp > 0 ? Math.PI / 2 : -Math.PI / 2
        roll = 0
        yaw = Math.atan2(-2 * (x * y - z * w), 1 - 2 * (y * y + z * z)) * (sinp > 0 ? 1 : -1)
    } else {
        pitch = Math.asin(sinp)
        yaw = Math.atan2(2 * (x * z + y * w), 1 - 2 * (x * x + y * y))
        roll = Math.atan2(2 * (x * y + z * w), 1 - 2 * (x * x + z * z))
    }
    var deg = 180 / Math.PI
    return Qt.vector3d(pitch * deg, yaw * deg, roll * deg)
}
