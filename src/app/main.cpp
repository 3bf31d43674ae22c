#include "app/builtin_pictures.h"
#include "app/main_window.h"
#include "document/settings_file.h"
#include "generation/template_source.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(u"Vitrine"_s);
    app.setApplicationVersion(QStringLiteral(VITRINE_VERSION));
    // The desktop matches the windows to the installed entry and its icon.
    app.setDesktopFileName(QStringLiteral(VITRINE_APP_ID));
    app.setStyle(QStyleFactory::create(u"Fusion"_s));
    QFont font = app.font();
    font.setPixelSize(12);
    app.setFont(font);
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral(VITRINE_APP_ID), QIcon(vitrine::logoPicture())));

    auto folder = std::make_unique<vitrine::SettingsFolder>(
        vitrine::SettingsFolder::locateBase(QCoreApplication::applicationDirPath()));
    const auto opened = folder->open();
    if (opened == vitrine::SettingsFolder::OpenResult::InUse) {
        QMessageBox::critical(nullptr, u"Vitrine"_s,
                              u"另一个编辑器正在使用设置文件夹\n%1\n请先关闭那个编辑器，再启动本程序。"_s.arg(
                                  QDir::toNativeSeparators(folder->path())));
        return 1;
    }

    vitrine::EditorOptions options;
    options.templateServer = vitrine::TemplateSource::configuredServer();
    options.autosaveFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/autosave.vitrine"_s;
    vitrine::MainWindow window(std::move(folder), opened == vitrine::SettingsFolder::OpenResult::Ok, options);
    // The program's life is the main window's: "背景设置" and the property
    // windows go with it.
    QObject::connect(&window, &vitrine::MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.start();
    // A layout given on the command line (a double-click on its file) opens at once.
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) window.openLayout(arguments.at(1));
    return app.exec();
}
