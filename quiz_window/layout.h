// The quiz window as data: where each control stands and how it looks.
#pragma once

#include "forms/layout.h"

namespace quiz {

extern const forms::WindowLayout kLayout;

}  // namespace quiz
