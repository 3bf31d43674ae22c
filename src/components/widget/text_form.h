#pragma once
// The text's property window "文字属性设置", declared as data.

#include "properties/window_spec.h"

namespace vitrine::text {

extern const QString kSavedText;

const properties::WindowSpec* windowDeclaration();

}  // namespace vitrine::text
