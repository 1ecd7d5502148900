/*
 * Runs a private cupsd for a test and finds the PDF files that its jobs leave behind. Each
 * constructor makes the folder, writes the configuration into it and then starts the scheduler; a
 * step that fails records the problem and keeps the later ones from running. A positive pid_ marks
 * a running scheduler, and the destructor goes by pid_ and dir_ to undo just what was done. The
 * free functions need no object: they work out the folder cups-pdf writes to and poll it for a
 * file by the job's title.
 */
#include "support/cups/private_cups.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

const char* const cupsd_program = "/usr/sbin/cupsd";
const char* const cups_pdf_ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const cups_pdf_configuration = "/etc/cups/cups-pdf.conf";

// A path that cannot be opened leaves the stream in a failed state, which the write does not
// clear, so the one test at the end covers both.
bool write_text(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return bool(out);
}

std::string printers_conf(const std::vector<PdfQueue>& queues, bool accepting)
{
    std::string conf;
    for (std::size_t i = 0; i < queues.size(); ++i) {
        // The first queue becomes the default printer. The same word must close the block, so it
        // is kept for the end tag below.
        const char* kind = i == 0 ? "DefaultPrinter" : "Printer";
        conf += std::string("<") + kind + " " + queues[i].name + ">\nInfo Orvilo test printer\n" +
                "DeviceURI cups-pdf:/\nState Idle\nAccepting " + (accepting ? "Yes" : "No") + "\n";
        for (const auto& [option, value] : queues[i].options)
            conf += "Option " + option + " " + value + "\n";
        conf += std::string("</") + kind + ">\n";
    }
    return conf;
}

// The PPD lines that name the default paper, and the line each adds for a
// paper of its own.
struct PaperLine {
    const char* keyword;
    const char* value; // %w and %h stand for the width and the height
};
constexpr PaperLine paper_lines[] = {
    {"PageSize", "\"<</PageSize[%w %h]/ImagingBBox null>>setpagedevice\""},
    {"PageRegion", "\"<</PageSize[%w %h]/ImagingBBox null>>setpagedevice\""},
    {"ImageableArea", "\"0 0 %w %h\""},
    {"PaperDimension", "\"%w %h\""},
};

// Fills each mark in once: with 595 and 842, "0 0 %w %h" becomes "0 0 595 842". The value must
// hold both marks, since replace throws when find comes back with npos.
std::string with_size(std::string value, const PdfQueue& queue)
{
    for (const auto& [mark, number] : {std::pair{"%w", queue.width_pt}, std::pair{"%h", queue.height_pt}})
        value.replace(value.find(mark), 2, std::to_string(number));
    return value;
}

// cups-pdf's PPD with the queue's paper as its default.
bool write_queue_ppd(const std::string& path, const PdfQueue& queue)
{
    std::ifstream in(cups_pdf_ppd);
    std::ofstream out(path);
    for (std::string line; std::getline(in, line);) {
        const PaperLine* named = nullptr;
        // The colon makes the whole keyword match, not just its beginning. Lines that name no
        // default paper are copied unchanged.
        for (const PaperLine& paper : paper_lines)
            if (line.rfind(std::string("*Default") + paper.keyword + ":", 0) == 0)
                named = &paper;
        if (named == nullptr) {
            out << line << "\n";
            continue;
        }
        out << "*Default" << named->keyword << ": " << queue.paper << "\n";
        // A queue without a size names a paper the PPD already has, so only the default changes.
        // For a paper Card of 300 x 200, the PaperDimension default is followed by a line giving
        // Card/Card the value "300 200".
        if (queue.width_pt > 0 && queue.height_pt > 0)
            out << "*" << named->keyword << " " << queue.paper << "/" << queue.paper << ": "
                << with_size(named->value, queue) << "\n";
    }
    // The loop ends with the input stream failed even on success, so eof is what tells a full copy
    // from a source that could not be opened.
    return bool(in.eof()) && bool(out);
}

std::string home_folder()
{
    // The account's own entry comes before HOME, so a test run with HOME changed still looks in
    // the account's folder.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return user->pw_dir;
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

bool can_connect(const std::string& socket_path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and one byte is held back, so the path stays terminated. Longer
    // paths would be cut; the private folder's socket path has only 30 characters.
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    // A socket file may exist with nobody listening on it, so only a connection that succeeds
    // counts.
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// A PDF's trailer comes last, so pdfinfo fails on a file still being written. Without pdfinfo
// installed no file counts as complete, and pdf_of_job runs into its timeout.
bool complete_pdf(const fs::path& file)
{
    return run_command("pdfinfo '" + file.string() + "' >/dev/null 2>&1").status == 0;
}

std::string file_starting_with(const std::string& title)
{
    std::error_code error;
    // With the error code given, a folder that does not exist yet yields no entries instead of an
    // exception. The order of entries is unspecified, so among several matches any may come first.
    for (const fs::directory_entry& entry : fs::directory_iterator(cups_pdf_folder(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(title, 0) == 0 && entry.path().extension() == ".pdf")
            return entry.path().string();
    }
    return {};
}

} // namespace

PrivateCups::PrivateCups(Printers printers)
{
    make_folder();
    // The plain PDF queue keeps the defaults of PdfQueue: paper A4 and no size, so no paper is
    // added to its PPD.
    const std::vector<PdfQueue> queues =
        printers == Printers::none ? std::vector<PdfQueue>{} : std::vector<PdfQueue>{{"PDF"}};
    if (!dir_.empty() && write_configuration(queues, printers != Printers::refusing_pdf))
        start_scheduler();
}

PrivateCups::PrivateCups(const std::vector<PdfQueue>& queues)
{
    make_folder();
    if (!dir_.empty() && write_configuration(queues, true))
        start_scheduler();
}

void PrivateCups::make_folder()
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array. It creates
    // the folder with access for its owner alone, hence the chmod below.
    char pattern[] = "/tmp/orv-cups-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        problem_ = std::string("cannot make a folder: ") + std::strerror(errno);
        return;
    }
    dir_ = pattern;
    // The filters run as the scheduler's own user, which must reach DIR.
    chmod(dir_.c_str(), 0755);
}

PrivateCups::~PrivateCups()
{
    // The test matters: kill with -1, the value of pid_ when nothing runs, would signal every
    // process the user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits for the scheduler to end before its folder goes, so that it no longer writes
        // there, and leaves no zombie.
        waitpid(pid_, &status, 0);
    }
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

bool PrivateCups::write_configuration(const std::vector<PdfQueue>& queues, bool accepting)
{
    std::error_code error;
    for (const char* sub : {"ppd", "spool", "cache", "state", "tmp"})
        fs::create_directories(dir_ + "/" + sub, error);
    // Like /tmp: the filters, running as another user, write their files there.
    chmod((dir_ + "/tmp").c_str(), 01777);
    bool written =
        write_text(dir_ + "/cupsd.conf", "Listen " + socket_path() + "\nLogLevel warn\nBrowsing No\n") &&
        write_text(dir_ + "/cups-files.conf",
                   "ServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
                       "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nErrorLog " + dir_ +
                       "/error_log\nAccessLog " + dir_ + "/access_log\nPageLog " + dir_ + "/page_log\n");
    // With no queues there is no printers.conf, and the scheduler comes up without a printer.
    // Otherwise each PPD takes its queue's name, which is how cupsd pairs the two.
    if (written && !queues.empty()) {
        written = write_text(dir_ + "/printers.conf", printers_conf(queues, accepting));
        for (const PdfQueue& queue : queues)
            written = written && write_queue_ppd(dir_ + "/ppd/" + queue.name + ".ppd", queue);
    }
    if (!written)
        problem_ = "cannot write the scheduler's configuration in " + dir_;
    return written;
}

bool PrivateCups::start_scheduler()
{
    const std::string cupsd_conf = dir_ + "/cupsd.conf";
    const std::string files_conf = dir_ + "/cups-files.conf";
    const std::string log = dir_ + "/cupsd.out";
    const pid_t child = fork();
    if (child < 0) {
        problem_ = std::string("cannot start cupsd: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        // Standard output and error share one log: the first opening empties it and the second
        // appends. A failure here ends the child with 126.
        if (!std::freopen("/dev/null", "r", stdin) || !std::freopen(log.c_str(), "w", stdout) ||
            !std::freopen(log.c_str(), "a", stderr))
            _exit(126);
        execl(cupsd_program, cupsd_program, "-f", "-c", cupsd_conf.c_str(), "-s", files_conf.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output the
        // child inherited from the test program. The parent sees the early end in
        // wait_until_listening.
        _exit(127);
    }
    pid_ = child;
    if (!wait_until_listening(15000)) {
        problem_ = "cupsd did not come up on " + socket_path() + " (see " + dir_ + "/error_log)";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return false;
    }
    return true;
}

bool PrivateCups::wait_until_listening(int timeout_ms) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        // With WNOHANG this returns 0 while the child runs and its id once it has ended, so a
        // cupsd that rejects its configuration fails the start at once rather than after the full
        // timeout.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_)
            return false; // it gave up
        if (can_connect(socket_path()))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void PrivateCups::serve_this_process() const
{
    // The environment serves programs started later; cupsSetServer tells the libcups in this
    // process directly, even if it has already settled on a server.
    setenv("CUPS_SERVER", socket_path().c_str(), 1);
    cupsSetServer(socket_path().c_str());
}

std::string cups_pdf_folder()
{
    std::string folder = "${HOME}/PDF";
    std::ifstream configuration(cups_pdf_configuration);
    // Only lines that begin with the word count, so commented-out settings are passed over, and
    // the last one wins. "Out /var/pdf" gives "/var/pdf"; without such a line the default above
    // stands.
    for (std::string line; std::getline(configuration, line);)
        if (line.rfind("Out ", 0) == 0)
            folder = line.substr(4);
    if (const std::size_t home = folder.find("${HOME}"); home != std::string::npos)
        folder.replace(home, 7, home_folder());
    return folder;
}

std::string pdf_of_job(const std::string& title, int timeout_ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // Looks again every 100 ms, because the file appears some time after the job is sent and is
    // incomplete at first.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string file = file_starting_with(title);
        if (!file.empty() && complete_pdf(file))
            return file;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

void remove_pdfs_of_job(const std::string& title)
{
    for (std::string file = file_starting_with(title); !file.empty(); file = file_starting_with(title)) {
        std::error_code error;
        // Stops when a file cannot be removed, as the search would otherwise find the same one for
        // ever.
        if (!fs::remove(file, error))
            return;
    }
}

CommandOutput run_command(const std::string& command)
{
    CommandOutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    // Reads to the end before pclose, so the command cannot block on a full pipe. Only standard
    // output arrives here, unless the command redirects its errors.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.text.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code: a command that exits with 3 yields 3, one
    // killed by a signal yields -1.
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}
