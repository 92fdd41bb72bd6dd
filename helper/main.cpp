// grv_reg: makes the desktop shortcut and the start-up entry of Kelvara agree
// with its settings file (in the data folder the calendar uses), then ends.
// It takes no arguments and shows nothing; what it reports, on standard
// error, is a program folder that no shortcut or entry can name, or a data
// folder that cannot be used.

#include "common/program_files.h"
#include "models/helper/integration.h"
#include "store/data_folder.h"

#include <cstdio>

int main()
{
    try {
        const std::string program_folder = own_program_folder();
        const DataFolderChoice data = choose_data_folder(program_folder);
        // Without the settings file nothing is known of what the user wants.
        if (!data.refusal.empty())
            std::fprintf(stderr, "grv_reg: %s\n", data.refusal.c_str());
        else if (const auto refusal = run_integration(program_folder, data.folder))
            std::fprintf(stderr, "grv_reg: %s\n", refusal->c_str());
    } catch (...) {
        // Nobody is there to tell.
    }
    return 0;
}
