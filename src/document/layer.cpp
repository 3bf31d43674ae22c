/*
 * Holds a table of text cells whose width is fixed by the header list given at construction, with
 * bounds-checked writes and row insertion and deletion. Rows are created with one empty cell per
 * header, so every row has exactly columnCount() cells; the two subclasses fill in their starting
 * rows.
 */
#include "document/layer.h"

namespace vitrine {
using namespace Qt::StringLiterals;

Layer::Layer(QStringList headers) : headers_(std::move(headers)) {}

const QString& Layer::none() {
    // A function-local static, so the reference getCell returns for a missing cell stays valid for
    // the whole run of the program.
    static const QString empty;
    return empty;
}

void Layer::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

int Layer::appendRow() {
    rows_.emplace_back(static_cast<std::size_t>(columnCount()));
    return rowCount() - 1;
}

void Layer::insertRows(int row, int count) {
    // row may equal rowCount(), which appends at the end; a zero or negative count does nothing.
    if (row < 0 || row > rowCount() || count <= 0) return;
    rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count),
                 std::vector<QString>(static_cast<std::size_t>(columnCount())));
}

void Layer::deleteRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    rows_.erase(rows_.begin() + row);
}

ComponentLayer::ComponentLayer()
    : Layer({u"识别"_s, u"距左"_s, u"距顶"_s, u"宽度"_s, u"高度"_s, u"打开"_s, u"图片"_s, u"链接"_s,
             u"提示"_s, u"保存"_s, u"附加1"_s, u"附加2"_s}) {
    // Two placeholder rows make row numbers match component numbers, which start at 2; the loop
    // stops at column 10, so column 11 stays empty.
    for (int r = 0; r < 2; ++r) {
        appendRow();
        for (int c = 0; c <= 10; ++c) setCell(r, c, QStringLiteral("-1"));
    }
}

BackgroundLayer::BackgroundLayer()
    : Layer({u"版本"_s, u"宽度"_s, u"高度"_s, u"背色"_s, u"背图"_s, u"固定"_s, u"平铺"_s, u"上下"_s,
             u"左右"_s, u"保存"_s, u"上间距"_s}) {
    appendRow();
    setCell(ModuleSettingsRow, modcol::Edition, u"专业版"_s);
    setCell(ModuleSettingsRow, modcol::Attachment, u"scroll"_s);
    setCell(ModuleSettingsRow, modcol::Repeat, u"no-repeat"_s);
    setCell(ModuleSettingsRow, modcol::VerticalPosition, u"top"_s);
    setCell(ModuleSettingsRow, modcol::HorizontalPosition, u"center"_s);
}

}  // namespace vitrine
