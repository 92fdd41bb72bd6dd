#include "store/transaction.h"

TransactionGuard::TransactionGuard(TSQLiteDatabase& db) : db_(db)
{
    db_.begin_transaction();
}

void TransactionGuard::commit()
{
    db_.commit_transaction();
    committed_ = true;
}

TransactionGuard::~TransactionGuard()
{
    if (committed_ || !db_.in_transaction())
        return;
    try {
        db_.rollback_transaction();
    } catch (...) {
        // Runs during unwinding: the original failure is the one worth reporting.
    }
}
