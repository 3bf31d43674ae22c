#pragma once
// The countdown's property window "倒计时属性置", declared as data.

#include "properties/window_form.h"

namespace vitrine::countdown {

extern const QString kSavedText;
extern const QString kRefusedText;

const properties::WindowForm* windowForm();

}  // namespace vitrine::countdown
