.pragma library

// Presets the application's configuration for a test through its own update methods.

function store(config, key, value) {
    switch (key) {
    case "Config/Theme": config.updateTheme(value); break
    case "Config/Language": config.updateLanguage(value); break
    case "ImageQualitySetting/AntiQuality": config.updateAntiQuality(value); break
    case "ImageQualitySetting/AntiMode": config.updateAntiMode(value); break
    case "ImageQualitySetting/GridVisible": config.updateGridVisible(value); break
    default: throw new Error("no setting " + key)
    }
}

// The defaults the application writes at its first start.
function reset(config) {
    store(config, "Config/Theme", 0)
    store(config, "Config/Language", 0)
    store(config, "ImageQualitySetting/AntiQuality", 0)
    store(config, "ImageQualitySetting/AntiMode", 0)
    store(config, "ImageQualitySetting/GridVisible", 1)
}
