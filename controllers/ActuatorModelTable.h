#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// The actuator type a joint module reports (MOTOR_ACTUATOR_TYPE) to its model text and the
// speed-limit class of the parameter forms. One table; the windows that show a variant of it
// derive theirs from it here, so a new model is added once.
namespace ActuatorModelTable {

enum class Variant {
    JointWindows,  // the joint page, the parameter window and the facade: every field
    PtTestWindow,  // the force-position test windows: descriptions, four rows fewer, one read
                   // differently, four more
    FrictionTestWindow, // the friction test: the PT rows, with type 65 read as in the joint table
};

// The joint table's model text of an actuator type written as a plain decimal ("05" and " 5"
// are not keys); nothing for a text that is not a key.
std::optional<QString> jointDescription(const QString &actuatorType);

// The variant as the QML pages keep it: keyed by the type in decimal, each record a map with
// "description" and, in the joint variant, "value", "typeMax", "rangeMax", "typeMin", "rangeMin".
QVariantMap variantTable(Variant variant);

// The variant a window names for QML: "joint", "ptTest" or "frictionTest"; nothing for another.
std::optional<Variant> variantNamed(const QString &window);

} // namespace ActuatorModelTable
