// The main window's options: the options dialog, the task reminder it re-arms
// and the integration helper it starts after every confirmation.

#include "forms/main/main_window.h"

#include "common/launch_with_rights.h"
#include "common/program_files.h"
#include "forms/settings/option_dialog.h"
#include "models/main/app_state.h"
#include "models/main/day_model.h"
#include "widgets/date_field.h"
#include "widgets/error_box.h"

#include <QApplication>
#include <QTimer>

void TFRM_Date::show_option(OptionPage page)
{
    OptionActions actions;
    actions.preview_opacity = [this](int form_blend) { setWindowOpacity(form_blend / 255.0); };
    actions.confirm = [this](QWidget& dialog, const Settings& chosen) {
        return run_action(&dialog, [&] { confirm_options(chosen); });
    };
    // Over the note editor when opened from there.
    QWidget* owner = QApplication::activeModalWidget();
    Tfrm_option dialog(page, state_.settings, std::move(actions), owner ? owner : this);
    dialog.show_holiday_years(state_.holidays.years(), state_.refused_holiday_files);
    dialog.exec();
    // A cancel leaves no previewed opacity behind.
    setWindowOpacity(applied_form_blend(state_.settings) / 255.0);
}

// A failure ends the sequence where it happens: what was done stays done
// (the file written stays written) and the dialog stays open.
void TFRM_Date::confirm_options(const Settings& chosen)
{
    const bool month_changed = holiday_marks_shown(chosen) != holiday_marks_shown(state_.settings) ||
                               week_starts_monday(chosen) != week_starts_monday(state_.settings);
    state_.settings = chosen;
    apply_week_start();
    if (month_changed)
        day_.month.fill_month(day_.month.selected_date());
    arm_task_reminder();
    save_local_trvi();
    regautoandlink();
}

void TFRM_Date::apply_week_start()
{
    set_date_field_week_start(week_starts_monday(state_.settings) ? Qt::Monday : Qt::Sunday);
}

void TFRM_Date::arm_task_reminder()
{
    if (flag_on(state_.settings.taskhint_use))
        Timer_taskhint_->start(taskhint_interval_ms(state_.settings));
    else
        Timer_taskhint_->stop();
}

void TFRM_Date::regautoandlink()
{
    const std::string generation = os_version_name();
    const std::string helper = state_.program_folder + helper_file_name;
    launch_with_rights(state_.program_folder, nullptr, helper, "", generation);
}

void TFRM_Date::Button7Click()
{
    show_option(OptionPage::taskhint);
}
