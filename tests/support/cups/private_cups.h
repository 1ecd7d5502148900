// A CUPS scheduler of the test's own, so that printing is tested for real
// without touching the machine's printing set-up.
//
// It lives in a fresh folder DIR: cupsd runs in the foreground as
//   cupsd -f -c DIR/cupsd.conf -s DIR/cups-files.conf
// listening only on DIR/cups.sock, with its spool, cache, state, temporary
// files and logs under DIR. With a printer, DIR/printers.conf holds the
// default printer "PDF" on the cups-pdf backend, whose PPD is cups-pdf's own
// copied to DIR/ppd/PDF.ppd; or the queues given, each on cups-pdf with its
// own default paper in its PPD. The scheduler is stopped by its process id
// and DIR removed when the object goes.
//
// cups-pdf writes each job into its configured folder, by default the PDF
// folder of the job owner's home, outside DIR: find a job's file by its
// title (pdf_of_job) and remove it when done.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// A cups-pdf queue whose PPD's default paper is paper: one of the PageSize
// keywords of cups-pdf's PPD, or a paper of width_pt x height_pt points
// added to it under that keyword. Its default options (name and value, as
// lpadmin -o NAME-default=VALUE keeps them) come on top.
struct PdfQueue {
    std::string name;
    std::string paper = "A4";
    int width_pt = 0;
    int height_pt = 0;
    std::vector<std::pair<std::string, std::string>> options = {};
};

class PrivateCups {
public:
    enum class Printers {
        pdf,          // the default printer PDF, taking jobs
        refusing_pdf, // the default printer PDF, not accepting jobs
        none,         // no printer at all
    };

    explicit PrivateCups(Printers printers = Printers::pdf);
    // The queues given, taking jobs; the first is the default printer.
    explicit PrivateCups(const std::vector<PdfQueue>& queues);
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False, with problem() saying why, when the scheduler did not come up.
    bool running() const { return pid_ > 0; }
    const std::string& problem() const { return problem_; }
    const std::string& folder() const { return dir_; }
    std::string socket_path() const { return dir_ + "/cups.sock"; }

    // What a program under test gets in its environment: CUPS_SERVER=socket.
    std::string server_setting() const { return "CUPS_SERVER=" + socket_path(); }
    // Points this process (its libcups, and so Qt's printing) and the
    // programs it starts at this scheduler.
    void serve_this_process() const;

private:
    void make_folder();
    bool write_configuration(const std::vector<PdfQueue>& queues, bool accepting);
    bool start_scheduler();
    bool wait_until_listening(int timeout_ms) const;

    std::string dir_;
    pid_t pid_ = -1;
    std::string problem_;
};

// Where cups-pdf puts the jobs of the user running the tests.
std::string cups_pdf_folder();
// The file cups-pdf made for the job called title (its name starts with the
// title), once it is complete; empty when none came within timeout_ms.
std::string pdf_of_job(const std::string& title, int timeout_ms = 30000);
// Removes every file of cups-pdf's folder whose name starts with title.
void remove_pdfs_of_job(const std::string& title);

// The output of a command run through the shell, and its exit status.
struct CommandOutput {
    int status = -1;
    std::string text;
};
CommandOutput run_command(const std::string& command);
