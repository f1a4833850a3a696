/*
 * Registers both CAN records with Qt's meta-type system under their names.
 */
#include "CanDataStruct.h"

void registerCanMetaTypes()
{
    qRegisterMetaType<CanDataStruct>("CanDataStruct");
    qRegisterMetaType<CanNodeInfo>("CanNodeInfo");
}
