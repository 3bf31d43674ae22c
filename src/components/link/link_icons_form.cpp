/*
 * Builds the property windows of the six link icons from one table. member() maps an Icon to its
 * Member row, build() turns that row into a WindowForm, and each namespace's windowForm() hands
 * the matching buildIcon instantiation to builtOnce. A built form lists the geometry fields and
 * then the kind's two fields. It loads the saved flag, the two fields and the geometry, and saves
 * the geometry columns before the two field columns. The like button differs: it keeps only left
 * and top, has no picture to fetch and gains a radio chooser for its style.
 */
#include "components/link/link_icons_form.h"

#include "components/link/link_icons.h"
#include "components/platform_hosts.h"
#include "document/layer.h"

namespace vitrine::link_icons {
using namespace Qt::StringLiterals;
using namespace properties;

namespace {

// Shared end of the saved message for the four picture kinds; like and follow use shorter texts of
// their own.
const QString kSavedTail = u"属性值保存完成，如需修改，请再次点击该图片。右上角序号颜色为绿色，表示已保存设置，若为橙黄色，表示未保存设置...."_s;

}  // namespace

const QString wangwang_group::kSavedText = u"旺旺群组件"_s + kSavedTail;
const QString cart::kSavedText = u"购物车组件"_s + kSavedTail;
const QString share::kSavedText = u"分享组件"_s + kSavedTail;
const QString favourite::kSavedText = u"图片"_s + kSavedTail;
const QString like::kSavedText = u"喜欢组件属性值保存完成...."_s;
const QString follow::kSavedText = u"关注组件属性值保存完成...."_s;

namespace {

// One field of a kind, kept in one column of its row.
struct KindField {
    QString name;
    QString caption;  // empty for a hidden field
    // The row column the field is loaded from and saved to.
    int column;
    QString fallback{};  // the text an emptied field takes back; for a picture address its default
};

struct Member {
    QString caption;
    QSize size;
    bool sized;       // keeps its width and height (all but the like button)
    bool savedFirst;  // its load writes the saved flag before its fields
    // Exactly two per kind; their order is the order of the window's fields, of their loads and of
    // their saves.
    KindField fields[2];
    // The field whose address is fetched into the item after a save; empty: none.
    QString picture;
    const QString& savedText;
};

// The enumerator order must match the table in member(), which indexes by the enumerator's value:
// Like is 4, so it takes the fifth row.
enum class Icon { WangwangGroup, Cart, Share, Favourite, Like, Follow };

const QString kStyleField = u"编辑框_样式"_s;

const Member& member(Icon icon) {
    static const Member members[] = {
        {u"旺旺群属性设置"_s, {268, 286}, true, true,
         {{u"编辑框_群号"_s, u"旺旺群号"_s, wangwang_group::GroupNumber},
          {u"编辑框_底图"_s, u"群标图片"_s, wangwang_group::Badge, hosts::kDefaultGroupBadge}},
         u"编辑框_底图"_s, wangwang_group::kSavedText},
        {u"购物车属性设置"_s, {266, 283}, true, false,
         {{u"编辑框_图标地址"_s, u"图标地址"_s, cart::Icon, hosts::kDefaultCartIcon},
          {u"编辑框_宝贝地址"_s, u"宝贝地址"_s, cart::Item}},
         u"编辑框_图标地址"_s, cart::kSavedText},
        {u"分享属性设置"_s, {266, 277}, true, false,
         {{u"编辑框_宝贝"_s, u"宝贝地址"_s, share::Item},
          {u"编辑框_图标"_s, u"分享图标"_s, share::Icon, hosts::kDefaultShareIcon}},
         u"编辑框_图标"_s, share::kSavedText},
        {u"收藏属性设置"_s, {282, 292}, true, false,
         {{u"编辑框_图片"_s, u"收藏图片"_s, favourite::Picture, hosts::kDefaultFavouritePicture},
          {u"编辑框_店铺"_s, u"店铺地址"_s, favourite::Shop}},
         u"编辑框_图片"_s, favourite::kSavedText},
        {u"喜欢属性设置"_s, {271, 239}, false, false,
         {{kStyleField, {}, like::Style, like::kDefaultStyle}, {u"编辑框_宝贝地址"_s, u"宝贝地址"_s, like::Item}},
         {}, like::kSavedText},
        {u"天猫关注属性设置"_s, {253, 288}, true, false,
         {{u"编辑框_店铺"_s, u"店铺 ID"_s, follow::ShopId},
          {u"编辑框_图标"_s, u"图标地址"_s, follow::Icon, hosts::kDefaultFollowIcon}},
         u"编辑框_图标"_s, follow::kSavedText},
    };
    return members[static_cast<int>(icon)];
}

// Turns one table row into a form; every difference between the kinds comes from the row's flags
// and fields.
WindowForm build(const Member& m) {
    WindowForm w;
    w.caption = m.caption;
    w.size = m.size;

    w.fields = geometryFields();
    if (!m.sized) w.fields.resize(2);  // left and top only
    // Only the picture field starts filled with its fallback. The others start empty but still
    // take their fallback back when emptied, so the like style starts empty.
    for (const KindField& f : m.fields)
        w.fields.push_back({.name = f.name,
                            .caption = f.caption,
                            .initial = f.name == m.picture ? f.fallback : QString(),
                            .shown = !f.caption.isEmpty(),
                            .whenEmpty = f.fallback});

    // Only the Wangwang group has savedFirst set, so only its load reads the saved flag before the
    // two fields; the others read it after them.
    if (m.savedFirst) w.load.push_back(fromColumn(kSavedField, col::Saved));
    for (const KindField& f : m.fields) w.load.push_back(fromColumn(f.name, f.column));
    if (!m.savedFirst) w.load.push_back(fromColumn(kSavedField, col::Saved));
    // Sized kinds load all geometry from the item and save all geometry columns; the like button
    // loads and saves left and top only.
    if (m.sized) {
        append(w.load, geometryFromItem());
        w.save = geometryToColumns();
    } else {
        append(w.load, {fromItem(kLeftField, Geometry::Left), fromItem(kTopField, Geometry::Top)});
        w.save = toColumns({{kLeftField, col::Left}, {kTopField, col::Top}});
    }
    // The kind's fields are saved after the geometry, in table order.
    for (const KindField& f : m.fields) w.save.push_back(toColumn(f.name, f.column));

    // Empty for the like button, whose row names no picture.
    w.fetchAfterSave = m.picture;
    w.savedText = m.savedText;
    return w;
}

WindowForm buildLike() {
    WindowForm w = build(member(Icon::Like));
    // Neither button is selected until the first load gives the style.
    w.choosers.push_back({.type = ChooserType::Radio,
                          .caption = u"图标样式"_s,
                          .valueField = kStyleField,
                          .choices = {{u"橙色"_s, u"1"_s, u"单选框1"_s}, {u"蓝色"_s, u"2"_s, u"单选框2"_s}}});
    return w;
}

template <Icon I>
WindowForm buildIcon() {
    return I == Icon::Like ? buildLike() : build(member(I));
}

}  // namespace

// Each accessor passes its kind's builder to builtOnce.
const WindowForm* wangwang_group::windowForm() { return builtOnce<buildIcon<Icon::WangwangGroup>>(); }
const WindowForm* cart::windowForm() { return builtOnce<buildIcon<Icon::Cart>>(); }
const WindowForm* share::windowForm() { return builtOnce<buildIcon<Icon::Share>>(); }
const WindowForm* favourite::windowForm() { return builtOnce<buildIcon<Icon::Favourite>>(); }
const WindowForm* like::windowForm() { return builtOnce<buildIcon<Icon::Like>>(); }
const WindowForm* follow::windowForm() { return builtOnce<buildIcon<Icon::Follow>>(); }

}  // namespace vitrine::link_icons
