#include "models/notes/note_manager_model.h"

#include "models/notes/note_store.h"

NoteManagerModel::NoteManagerModel(NoteDays& days, TSQLiteDatabase& db) : day_(days), db_(db)
{
    day_.set_open_note_store([this] { store_if_changed(); });
}

std::vector<DayTreeNode> NoteManagerModel::read_tree() const
{
    return note_day_tree(db_);
}

NoteManagerModel::~NoteManagerModel()
{
    day_.set_open_note_store({});
}

void NoteManagerModel::typed(std::string text)
{
    text_ = std::move(text);
    changed_ = true;
}

void NoteManagerModel::store_if_changed()
{
    if (changed_ && !manager_day_.empty())
        day_.savedata2fx_note(text_, manager_day_);
    changed_ = false;
}

void NoteManagerModel::choose(const DayTreeNode* node)
{
    store_if_changed();
    chosen_ = node;
    editable_ = true;
    if (node && node->level == DayTreeNode::Level::day) {
        manager_day_ = day_key_of(*node);
        try {
            day_.load_note(text_, manager_day_);
        } catch (...) {
            // A note that could not be read is never stored over.
            manager_day_.clear();
            editable_ = false;
            throw;
        }
    } else {
        text_.clear();
        manager_day_.clear();
    }
}

void NoteManagerModel::close()
{
    if (!day_.closed())
        store_if_changed();
}

void NoteManagerModel::close_without_storing()
{
    changed_ = false;
}
