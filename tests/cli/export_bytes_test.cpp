// Every chart type, at several sizes (odd ones among them) and in every image
// format, written byte for byte as the checksum table says. Changes meant to
// make the program faster must leave these files exactly as they were; a
// picture changed on purpose gets its checksums rewritten by
// tests/cli/update-export-checksums.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

struct ExportCase {
    std::string script;
    std::string type; // "-": the script's own
    std::string size;
    std::string format;
    std::string sha256;

    std::string name() const { return script + " " + type + " " + size + " " + format; }
};

std::vector<ExportCase> read_checksum_table()
{
    std::ifstream table(ORV_FIXTURES_DIR "/../cli/export_checksums.txt");
    std::vector<ExportCase> cases;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ExportCase one;
        fields >> one.script >> one.type >> one.size >> one.format >> one.sha256;
        cases.push_back(one);
    }
    return cases;
}

std::string sha256_of_file(const std::string& path)
{
    const Bytes bytes = read_bytes(path);
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

TEST(export_bytes, every_case_of_the_table_is_written_as_its_checksum_says)
{
    const std::vector<ExportCase> cases = read_checksum_table();
    ASSERT_GE(cases.size(), 45u) << "the checksum table was not read whole";
    ScratchDir folder;
    for (const ExportCase& one : cases) {
        const std::string output = folder.path("chart." + one.format);
        std::vector<std::string> arguments{"--export", ORV_FIXTURES_DIR "/" + one.script, output, "--size",
                                           one.size};
        if (one.type != "-")
            arguments.insert(arguments.end(), {"--type", one.type});
        const ProgramRun run = run_program(arguments);
        ASSERT_EQ(run.exit_code, 0) << one.name() << ": " << run.err;
        EXPECT_EQ(sha256_of_file(output), one.sha256) << one.name();
    }
}

} // namespace
