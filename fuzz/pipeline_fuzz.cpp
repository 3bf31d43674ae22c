// The whole generation on any cell and settings values: it never crashes,
// always ends the module with its closing tags, and puts each value of a
// picture where the picture's template says, byte for byte.
#include "components/image/picture.h"
#include "components/kinds.h"
#include "components/widget/search.h"
#include "document/component_kind.h"
#include "document/layer.h"
#include "document/settings_file.h"
#include "fuzz_input.h"
#include "generation/gbk.h"
#include "generation/pipeline.h"
#include "generation/text_rules.h"
#include "support/preview_page.h"

#include <QTemporaryDir>
#include <cstdlib>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzzinput::split(data, size, 16);
    auto value = [&](int i) { return fuzzinput::utf16(parts[static_cast<std::size_t>(i)]); };

    static QTemporaryDir dir;
    static SettingsFolder folder(dir.path());
    static const bool opened = folder.open() == SettingsFolder::OpenResult::Ok;
    if (!opened) std::abort();

    ComponentLayer components;
    BackgroundLayer background;
    const QString editions[] = {u"专业版"_s, u"天猫版"_s, u"基础版"_s, value(0)};
    const QString edition = editions[parts[0].size() % 4];
    background.setCell(ModuleSettingsRow, modcol::Edition, edition);
    background.setCell(ModuleSettingsRow, modcol::Width, value(1));
    background.setCell(ModuleSettingsRow, modcol::Height, value(2));
    background.setCell(ModuleSettingsRow, modcol::Colour, value(3));
    background.setCell(ModuleSettingsRow, modcol::Picture, value(4));
    background.setCell(ModuleSettingsRow, modcol::TopSpacing, value(5));
    const QString across = value(6).isEmpty() ? u"center"_s : value(6);  // empty refuses the generation
    background.setCell(ModuleSettingsRow, modcol::HorizontalPosition, across);

    // A search, whose settings are in its file, then a picture, whose are in its row.
    const int search = components.appendRow();
    components.setCell(search, col::Kind, kind::Search);
    components.setCell(search, col::Saved, u"1"_s);
    namespace key = search::key;
    const QString keys[] = {key::Width,        key::Height,     key::Left,          key::Top,
                            key::InputWidth,   key::InputHeight, key::ButtonWidth,  key::ButtonHeight,
                            key::Keyword,      key::Shop,        key::AreaBackground, key::InputColour,
                            key::AreaBorder,   key::ButtonBackground, key::ButtonColour};
    std::vector<std::pair<QString, QString>> entries;
    int k = 7;
    for (const QString& key : keys) entries.emplace_back(key, value(k++ % 16));
    if (!folder.file(search::kSettingsPrefix, search).write(entries)) std::abort();

    const int picture = components.appendRow();
    components.setCell(picture, col::Kind, kind::Picture);
    QString cells[9];
    for (int c = 1; c <= 8; ++c) cells[c] = value(7 + c);
    if (cells[col::Left].isEmpty()) cells[col::Left] = u"0"_s;  // an empty left is an unsaved picture
    for (int c = 1; c <= 8; ++c) components.setCell(picture, c, cells[c]);
    components.setCell(picture, col::Saved, u"1"_s);

    const TemplateSet templates = builtinTemplates();
    SeededRandom random(1);
    const GenerationResult r =
        generate({components, background, &folder, templates, random, emitterFor, textKind().emitter});
    // A module without a size is refused, and only such a module.
    const bool sized = textToNumber(value(1)) > 0 && textToNumber(value(2)) > 0;
    if (!sized) {
        if (!r.refused || !r.code.isEmpty() || r.statuses.back() != kStatusNoSize) std::abort();
        return 0;
    }
    if (r.refused || r.statuses.isEmpty() || r.statuses.back() != kStatusDone) std::abort();

    const std::string block =
        toGbk(u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:"_s + cells[col::Top] +
              u"px;left:"_s + cells[col::Left] + u"px;width:"_s + cells[col::Width] + u"px;height:"_s +
              cells[col::Height] + u"px;padding: 0;border:0;background:none;\"><a href=\""_s +
              cells[picture::Link] + u"\" target=\""_s + cells[picture::Target] + u"\" title=\""_s +
              cells[picture::Title] + u"\"><img src=\""_s + cells[picture::Address] + u"\" style=\"width:"_s +
              cells[col::Width] + u"px;height:"_s + cells[col::Height] + u"px\"></a></div></div></div></div>"_s);
    // Each fill of a template scans what the fills before it inserted, so a
    // value holding a placeholder word of a later fill is itself filled:
    // where one does, only the closing is checked.
    bool plain = true;
    for (const QString& word : {u"距顶"_s, u"宽度"_s, u"高度"_s, u"打开"_s, u"图片"_s, u"#链接"_s, u"提示"_s})
        for (int c = 1; c <= 8; ++c) plain = plain && !cells[c].contains(word, Qt::CaseInsensitive);
    const std::string closing = "</div></div></div>";
    if (edition == u"基础版"_s) {
        if (plain ? r.codeGbk.find(block) == std::string::npos : r.codeGbk.find(closing) == std::string::npos)
            std::abort();
    } else if (!endsWith(r.codeGbk, plain ? block : closing)) {
        std::abort();
    }
    const bool knownEdition = edition == u"专业版"_s || edition == u"天猫版"_s || edition == u"基础版"_s;
    // The page carries the code in a <template>, as a comment or as text.
    if (knownEdition && testsupport::splitPreview(r.preview).code != QByteArray::fromStdString(r.codeGbk)) std::abort();
    return 0;
}
