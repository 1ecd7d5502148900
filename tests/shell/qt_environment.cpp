// One QApplication for the whole test program, on the offscreen platform,
// with the settings store pointed at a temporary folder so that no test
// ever reads or writes the user's own settings.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/qt_noise.h"

namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        quiet_platform_remarks();
        application_ = std::make_unique<QApplication>(argc_, argv_);
        settings_dir_ = std::make_unique<QTemporaryDir>();
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settings_dir_->path());
    }
    void TearDown() override
    {
        settings_dir_.reset();
        application_.reset();
    }

private:
    int argc_ = 1;
    char name_[16] = "test_shell";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTemporaryDir> settings_dir_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
