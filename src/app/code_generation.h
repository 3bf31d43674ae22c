#pragma once
// "生成代码" and "预览效果": the layout's code is generated, put on the
// clipboard, and written as the preview page beside the sample pictures it
// shows; the preview opens that page in the browser, generating first when
// there is none yet.

#include "document/layer.h"
#include "generation/emitter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace vitrine {

class SettingsFolder;
class TemplateSource;

class CodeGeneration {
public:
    // What one generation came to.
    struct Outcome {
        bool refused = false;   // nothing generated; `statuses` say why
        QStringList statuses;   // the pipeline's texts, in order
        bool previewWritten = true;
        bool samplesWritten = true;
    };

    // `settings` returns the folder while it is open, null once it is gone.
    CodeGeneration(const ComponentLayer& components, const BackgroundLayer& background, SettingsFolder& folder,
                   std::function<const SettingsFolder*()> settings, const TemplateSource& templates,
                   RandomSource& random);

    // `keptNumbers` (may be null): the numbers each component row drew
    // before, by row; new draws are added.
    Outcome generate(std::map<int, std::vector<int>>* keptNumbers = nullptr);
    // The same for the layers and settings given (a snapshot of the layout model).
    Outcome generate(const ComponentLayer& components, const BackgroundLayer& background, const SettingsSource* settings,
                     std::map<int, std::vector<int>>* keptNumbers);
    // Whether the preview page exists (generated at some time this run).
    bool previewExists() const;
    // Opens the preview page in the browser; false when there is none.
    bool openPreview() const;

private:
    bool writePreview(const QByteArray& bytes) const;

    const ComponentLayer& components_;
    const BackgroundLayer& background_;
    SettingsFolder& folder_;
    std::function<const SettingsFolder*()> settings_;
    const TemplateSource& templates_;
    RandomSource& random_;
};

}  // namespace vitrine
