#pragma once
// Text fields that take long values: a description or a list of addresses
// may run far past the 32,767 characters a line edit takes by default, and
// a paste that still does not fit must say that it was cut.

#include <QString>
#include <functional>

class QLineEdit;

namespace vitrine {

// The most characters a text field takes.
inline constexpr int kLongTextLimit = 1000000;

// The status text after a paste or drop that was cut to fit.
QString longTextCutMessage();

// Lets `edit` take kLongTextLimit characters, and cuts a longer paste (keys,
// context menu) or drop at once; `cut`, when set, runs after each such cut.
void acceptLongText(QLineEdit* edit, std::function<void()> cut = {});

}  // namespace vitrine
