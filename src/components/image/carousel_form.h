#pragma once
// The carousel's property window "轮播属性设置", declared as data: its three
// pages, the slide rows that "+" and "-" show and hide, the arrows' settings
// and the animation choosers. The same window opens for an arrow, then only
// to show where the arrow stands.

#include "properties/window_form.h"

namespace vitrine::carousel {

extern const QString kSavedText;
extern const QString kUnsavedText;
extern const QString kRefusedText;
extern const QString kLoadingText;
extern const QString kLoadedText;
extern const QString kNothingSavedText;

// The window of the carousel item.
const properties::WindowForm* windowForm();
// The window of one of its arrows: the arrow page, nothing to save.
const properties::WindowForm* arrowWindowForm();

}  // namespace vitrine::carousel
