/*
 * Declares the picture's property window as data. build assembles the shared geometry fields plus
 * four of its own, a link-target chooser, the steps that load the fields and the steps that save
 * them back to the row's columns. windowForm hands out one copy, built on first use.
 */
#include "components/image/picture_form.h"

#include "components/image/picture.h"
#include "components/platform_hosts.h"
#include "document/layer.h"

namespace vitrine::picture {
using namespace Qt::StringLiterals;
using namespace properties;

const QString kDefaultAddress = hosts::kDefaultPicture;
const QString kSavedText =
    u"图片属性值保存完成，如需修改，请再次点击该图片。右上角序号颜色为绿色，表示已保存设置，若为橙黄色，表示未保存设置...."_s;

namespace {

const QString kTargetField = u"编辑框_打开"_s;
const QString kAddressField = u"编辑框_图片"_s;
const QString kLinkField = u"编辑框_链接"_s;
const QString kTitleField = u"编辑框_提示"_s;

WindowForm build() {
    WindowForm w;
    w.caption = u"属性设置"_s;
    w.size = {296, 332};

    w.fields = geometryFields();
    // The target field is hidden and set through the chooser below; it starts as _blank and falls
    // back to _blank when left empty.
    w.fields.push_back({.name = kTargetField, .initial = u"_blank"_s, .shown = false, .whenEmpty = u"_blank"_s});
    w.fields.push_back(
        {.name = kAddressField, .caption = u"图片地址"_s, .initial = kDefaultAddress, .whenEmpty = kDefaultAddress});
    w.fields.push_back({.name = kLinkField, .caption = u"链接地址"_s});
    w.fields.push_back({.name = kTitleField, .caption = u"提示文字"_s});

    w.choosers.push_back(linkTargetChooser(kTargetField));

    // Each fromColumn pairs a field with the row column the emitter reads, so Target, Address,
    // Link and Title here must stay in step with picture.h and the save steps below.
    w.load = {fromColumn(kTargetField, Target), fromColumn(kAddressField, Address), fromColumn(kLinkField, Link),
              fromColumn(kTitleField, Title), fromColumn(kSavedField, col::Saved)};
    for (const LoadStep& s : geometryFromItem()) w.load.push_back(s);

    w.save = geometryToColumns();
    for (const SaveStep& s : {toColumn(kTargetField, Target), toColumn(kAddressField, Address),
                              toColumn(kLinkField, Link), toColumn(kTitleField, Title)})
        w.save.push_back(s);

    w.fetchAfterSave = kAddressField;
    w.savedText = kSavedText;
    return w;
}

}  // namespace

const WindowForm* windowForm() {
    // Built once, on the first call; the returned pointer stays valid for the rest of the program.
    static const WindowForm declaration = build();
    return &declaration;
}

}  // namespace vitrine::picture
