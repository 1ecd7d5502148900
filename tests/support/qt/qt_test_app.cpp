#include "support/qt/qt_test_app.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void keep_settings_in_a_temporary_folder()
{
    static QTemporaryDir settings_dir;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings_dir.path());
}

class QtTestEnvironment : public testing::Environment {
public:
    void SetUp() override { ensure_test_application(); }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace

void ensure_test_application()
{
    if (QApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static int argc = 1;
    static char name[] = "orvilo_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the test library's own input devices hang off the
    // application and are freed by that library at exit, before a static
    // application's destructor would free them a second time.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    keep_settings_in_a_temporary_folder();
}
