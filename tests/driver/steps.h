#pragma once

#include <QString>

#include "core/result.h"

namespace tallyvane {

class DrivenApp;

// Does what one line of a tap script says.
Result<> TakeStep(DrivenApp& app, const QString& line);

}  // namespace tallyvane
