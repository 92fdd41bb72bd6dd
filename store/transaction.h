#pragma once
// Scope-bound transaction for saves that must land whole or not at all.

#include "store/sqlite_database.h"

// Begins a transaction; rolls it back on scope exit unless commit() was called.
class TransactionGuard {
public:
    // Begins the transaction (fails like begin_transaction).
    explicit TransactionGuard(TSQLiteDatabase& db);
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    // Commits; after this the destructor does nothing.
    void commit();
    // Rolls back unless committed; never throws.
    ~TransactionGuard();

private:
    TSQLiteDatabase& db_;
    bool committed_ = false;
};
