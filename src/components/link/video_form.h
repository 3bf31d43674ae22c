#pragma once
// The video's property window "视频属性设置", declared as data.

#include "properties/window_form.h"

namespace vitrine::video {

const properties::WindowForm* windowForm();

}  // namespace vitrine::video
