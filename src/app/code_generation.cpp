/*
 * Runs the generation pipeline over the component and background layers, puts the code on the
 * clipboard, and writes the preview page and its sample pictures into the settings folder,
 * reporting each result in an Outcome. The argument-free generate reads the live layers and
 * whatever folder the settings callback returns at that moment, while the other overload takes the
 * layers and settings it is given. Both go through the same path. The preview is opened through
 * the desktop's handler for local files.
 */
#include "app/code_generation.h"

#include "components/kinds.h"
#include "document/settings_file.h"
#include "generation/pipeline.h"
#include "generation/preview.h"
#include "generation/template_source.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QUrl>

namespace vitrine {

CodeGeneration::CodeGeneration(const ComponentLayer& components, const BackgroundLayer& background,
                               SettingsFolder& folder, std::function<const SettingsFolder*()> settings,
                               const TemplateSource& templates, RandomSource& random)
    : components_(components),
      background_(background),
      folder_(folder),
      settings_(std::move(settings)),
      templates_(templates),
      random_(random) {}

CodeGeneration::Outcome CodeGeneration::generate(std::map<int, std::vector<int>>* keptNumbers) {
    // The callback is asked at every call, so a folder closed since construction reaches the
    // pipeline as null.
    return generate(components_, background_, settings_(), keptNumbers);
}

CodeGeneration::Outcome CodeGeneration::generate(const ComponentLayer& components, const BackgroundLayer& background,
                                                 const SettingsSource* settings,
                                                 std::map<int, std::vector<int>>* keptNumbers) {
    const GenerationInput input{components, background, settings, templates_.templates(),
                                random_,    &emitterFor, textKind().emitter, keptNumbers};
    const GenerationResult result = vitrine::generate(input);
    Outcome out;
    out.refused = result.refused;
    out.statuses = result.statuses;
    // A refused run leaves the clipboard and the preview page untouched, and previewWritten and
    // samplesWritten keep their true defaults.
    if (!result.refused) {
        QGuiApplication::clipboard()->setText(result.code);
        // When the page could not be written, the samples are not written either and
        // samplesWritten stays true, so the failure shows only in previewWritten.
        out.previewWritten = writePreview(result.preview);
        // The page shows the editor's sample pictures for default addresses.
        out.samplesWritten = !out.previewWritten || preview::writeSamplePictures(folder_.previewSamplesPath());
    }
    return out;
}

bool CodeGeneration::writePreview(const QByteArray& bytes) const {
    if (!folder_.previewWritable()) return false;  // a link would be written through
    // QSaveFile writes into a temporary file and replaces the page only on commit, so a failed
    // write leaves the previous page as it was.
    QSaveFile file(folder_.previewPath());
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write is cancelled rather than committed, which keeps a partial page from replacing
    // a whole one.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CodeGeneration::previewExists() const { return QFile::exists(folder_.previewPath()); }

bool CodeGeneration::openPreview() const {
    if (!previewExists()) return false;
    // The result of openUrl is not checked: true means only that the page exists.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder_.previewPath()));
    return true;
}

}  // namespace vitrine
