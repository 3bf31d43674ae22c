#pragma once
// What a component's emitter sees of a generation: the current row, the
// settings folder, the code buffer, the status bar and the random source.
// Emitters read only stored data, never an open window.

#include "document/layer.h"
#include "document/settings_file.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <QString>
#include <QStringList>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vitrine {

// Uniform random integers; tests seed it or replace it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [low, high].
    virtual int uniform(int low, int high) = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    int uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_;
};

// The text every kind but the carousel shows when it skips an unsaved component.
inline const QString kUnsavedSkipText = QStringLiteral("发现未保存设置的图片组件，已被忽略...");

class EmitContext {
public:
    // `kept` (may be null): the numbers this component drew before, used
    // again in order; what it draws anew is added to them.
    EmitContext(const Layer& layer, int row, const SettingsSource* folder, std::string& code, QStringList& statuses,
                RandomSource& random, std::vector<int>* kept = nullptr)
        : layer_(layer), row_(row), folder_(folder), code_(code), statuses_(statuses), random_(random), kept_(kept) {}

    // The numbers of every row, kept by row: this row's entry is made only
    // when it draws, so that rows drawing nothing cost nothing.
    void keepIn(std::map<int, std::vector<int>>* byRow) { keptByRow_ = byRow; }

    int row() const { return row_; }
    // A cell of the current row.
    const QString& cell(int column) const { return layer_.getCell(row_, column); }
    // The current row's settings file of the kind with `prefix`, as the
    // folder keeps it in memory: a generation reads no file.
    const SettingsSnapshot& settings(QStringView prefix) const {
        return folder_ ? folder_->snapshot(prefix, row_) : SettingsSnapshot::none();
    }
    // How every emitter starts: a component never saved shows `skipText`
    // and gets no template (null); a saved one gets its template.
    const GbkTemplate* templateIfSaved(bool saved, const GbkTemplate& gbkTemplate,
                                       const QString& skipText = kUnsavedSkipText) {
        if (!saved) {
            status(skipText);
            return nullptr;
        }
        return &gbkTemplate;
    }
    void append(std::string_view gbk) { code_.append(gbk); }
    // A filled template, written into the code where it is settled.
    void append(TemplateFill& fill) { fill.appendTo(code_); }
    void status(const QString& text) { statuses_.append(text); }
    // A uniform integer in [low, high]: the component's kept number when it
    // has one in that range, otherwise a new draw, kept from then on.
    int random(int low, int high) {
        if (!kept_ && keptByRow_) kept_ = &(*keptByRow_)[row_];
        if (!kept_) return random_.uniform(low, high);
        const std::size_t k = drawn_++;
        if (k < kept_->size() && (*kept_)[k] >= low && (*kept_)[k] <= high) return (*kept_)[k];
        const int v = random_.uniform(low, high);
        if (k < kept_->size())
            (*kept_)[k] = v;
        else
            kept_->push_back(v);
        return v;
    }

private:
    const Layer& layer_;
    int row_;
    const SettingsSource* folder_;
    std::string& code_;
    QStringList& statuses_;
    RandomSource& random_;
    std::vector<int>* kept_;
    std::map<int, std::vector<int>>* keptByRow_ = nullptr;
    std::size_t drawn_ = 0;
};

// An emitter appends its component's filled template to the code, or shows
// its skip text when the component was never saved.
using Emitter = void (*)(EmitContext&);

}  // namespace vitrine
