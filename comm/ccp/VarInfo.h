#pragma once

#include <QtGlobal>

// One row of the variable table: where an ECU variable lives and how its raw
// bytes turn into a value.
struct VarInfo
{
    quint32 addr = 0; // ECU address of the first byte
    int byte = 0; // size in bytes; above 4 the variable is an array
    bool isSigned = false; // sign rule of the whole-variable read
    float multiple = 0.0f; // raw value times this gives the physical value
};
