#pragma once
// What the shop page will make of the layout, looked at before the code is
// copied: components that will be left out, sample pictures, addresses the
// page blocks, values that break the HTML, components outside the module and
// components that follow one whose code does not close what it opens. None
// of these stops the copy; each is told to the owner with the component's
// number, so it can be found and mended.

#include "document/layer.h"
#include "document/settings_file.h"

#include <QString>
#include <vector>

namespace vitrine {

struct Finding {
    enum class Place { Component, Text };
    Place place = Place::Component;
    int row = 0;        // the component's row, or the text's
    int ordinal = 0;    // the number its window shows
    QString kind;
    QString message;
};

struct CheckInput {
    const ComponentLayer& components;
    const BackgroundLayer& background;
    const SettingsSource* settings = nullptr;
};

std::vector<Finding> checkLayout(const CheckInput& in);

// "3 号 轮播：…", as the list of findings shows it.
QString findingText(const Finding& f);

}  // namespace vitrine
