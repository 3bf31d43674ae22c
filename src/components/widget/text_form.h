#pragma once
// The text's property window "文字属性设置", declared as data.

#include "properties/window_form.h"

namespace vitrine::text {

extern const QString kSavedText;

const properties::WindowForm* windowForm();

}  // namespace vitrine::text
