#pragma once
// The search box's property window "搜索属性设置", declared as data.

#include "properties/window_form.h"

namespace vitrine::search {

extern const QString kSavedText;

const properties::WindowForm* windowForm();

}  // namespace vitrine::search
