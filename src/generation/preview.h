#pragma once
// The preview page "yl.htm": the preview template with the module's code at
// its marker, played by the preview player (preview/runtime.js) so that the
// shop owner sees the module as a shopper will. Only the preview carries the
// player; the code for the shop is never touched.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace vitrine::preview {

// The folder beside "yl.htm" that holds the editor's sample pictures.
inline const QString kSampleFolder = QStringLiteral("yl_samples");

// Where the page lays the code. The basic edition's shop page puts a custom
// module into a column to the right of the page's edge, and its full-screen
// wrap moves the code back by that much (-200, or -574 for a module wider
// than the canvas); the preview lays the code into such a column.
struct Placement {
    int columnOffset = 0;  // 0: straight into the template's place
};

// `pageGbk` is the preview template; its marker "735206914" (the first one)
// receives the code, carried in a <template> (as one comment's data, or as
// escaped text where a comment cannot hold it) and laid into the page by the
// player as a fragment of its own, followed by the player. A template without the
// marker is returned as it is.
std::string fillPage(std::string_view pageGbk, std::string_view codeGbk, const Placement& placement = {});
// The same page, made straight into the bytes that "yl.htm" receives.
QByteArray fillPageBytes(std::string_view pageGbk, std::string_view codeGbk, const Placement& placement = {});

struct SampleFile {
    QString name;     // file name inside kSampleFolder
    QByteArray bytes;
};

// The editor's sample pictures, one per default address of the picture host.
const std::vector<SampleFile>& samplePictures();
// The default addresses with the sample file each one shows in the preview.
const std::vector<std::pair<QString, QString>>& sampleAddresses();

// Replaces the folder `path` with a fresh copy of the sample pictures.
// False when a file could not be written.
bool writeSamplePictures(const QString& path);

}  // namespace vitrine::preview
