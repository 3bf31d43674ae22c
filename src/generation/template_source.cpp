#include "generation/template_source.h"

#include "generation/gbk.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

struct Step {
    const char* file;
    QString TemplateSet::*field;
};

// The four files in order, then the retry of the two preview pages.
const Step kSteps[] = {
    {"tyb.txt", &TemplateSet::common},       {"jcb.txt", &TemplateSet::fullScreen},
    {"tmb.txt", &TemplateSet::previewTmall}, {"jsb.txt", &TemplateSet::previewMarket},
    {"tmb.txt", &TemplateSet::previewTmall}, {"jsb.txt", &TemplateSet::previewMarket},
};
constexpr int kFirstRetry = 4;
constexpr int kStepCount = 6;

// What the generation replaces in each template: without it the module
// would lose its size, background or offset, or the page its code.
QStringList requiredWords(QString TemplateSet::*field) {
    if (field == &TemplateSet::common) return {u"宽度"_s, u"总高"_s, u"高度"_s, u"#背景色"_s, u"背景图"_s, u"偏移"_s};
    if (field == &TemplateSet::fullScreen) return {u"Nirova软件735206914"_s};
    return {u"735206914"_s};
}

}  // namespace

bool acceptableTemplate(QString TemplateSet::*field, const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const QString text = fromGbk(view);
    if (text.contains(QChar::ReplacementCharacter)) return false;  // bytes that are no GBK
    // Chinese text in UTF-8 often reads as GBK too, as different characters;
    // GBK text with Chinese in it is almost never valid UTF-8.
    const bool ascii = std::all_of(view.begin(), view.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString asUtf8 = utf8.decode(bytes);
        if (!utf8.hasError()) return false;
    }
    const QStringList words = requiredWords(field);
    return std::all_of(words.begin(), words.end(), [&](const QString& w) { return text.contains(w); });
}

TemplateSource::TemplateSource(QObject* parent) : QObject(parent), templates_(builtinTemplates()) {}

QUrl TemplateSource::configuredServer() {
    const QString value = qEnvironmentVariable(kTemplateServerVariable).trimmed();
    if (value.isEmpty()) return {};
    QUrl url(value.endsWith(u'/') ? value : value + u'/');
    return isWebAddress(url) ? url : QUrl();
}

bool TemplateSource::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void TemplateSource::start(const QUrl& base, FetchLimits limits) {
    if (!isWebAddress(base) || running()) return;
    base_ = base;
    limits_ = limits;
    tmallArrived_ = false;
    step_ = 0;
    next();
}

void TemplateSource::next() {
    if (step_ == kFirstRetry && tmallArrived_) step_ = kStepCount;
    if (step_ >= kStepCount) {
        step_ = -1;
        emit finished();
        return;
    }
    const Step step = kSteps[step_];
    httpGet(network_, base_.resolved(QUrl(QString::fromLatin1(step.file))), limits_, this,
            [this, step](const FetchResult& result) {
                if (result.ok && acceptableTemplate(step.field, result.body)) {
                    templates_.*step.field = fromGbk(std::string_view(result.body.constData(),
                                                                      static_cast<std::size_t>(result.body.size())));
                    if (step.field == &TemplateSet::previewTmall) tmallArrived_ = true;
                }
                ++step_;
                next();
            });
}

}  // namespace vitrine
