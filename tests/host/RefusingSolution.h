#pragma once
// A solution database that refuses to keep any object, as one that cannot be written does, for
// every user (root too): its objects table is there, and a trigger refuses every row put into
// it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/Database.h"

inline constexpr const char* kRefusedRow = "no object is kept in this solution";

inline void RefuseKeepingObjects(const std::filesystem::path& solution) {
    morvi::Database db;
    ASSERT_TRUE(db.Open(solution.string())) << db.LastError();
    ASSERT_GE(
        db.Execute("CREATE TABLE IF NOT EXISTS HostObjects (ObjOrder INTEGER PRIMARY KEY, Solution "
                   "INTEGER NOT NULL DEFAULT 1, Record TEXT NOT NULL, Data TEXT NOT NULL)"),
        0)
        << db.LastError();
    ASSERT_GE(db.Execute(std::string("CREATE TRIGGER NothingKept BEFORE INSERT ON HostObjects "
                                     "BEGIN SELECT RAISE(ABORT, '") +
                         kRefusedRow + "'); END"),
              0)
        << db.LastError();
}
