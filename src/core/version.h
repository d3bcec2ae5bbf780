#pragma once

#include <QString>

// The program's version, the project's version in CMake ("1.0.0").
QString programVersion();
