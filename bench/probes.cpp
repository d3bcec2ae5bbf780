/*
 * Counts connection opens and autocommitted row changes by wrapping two sqlite3 entry points.
 * engineCounts() returns a copy of the running totals, which are only ever incremented.
 */
#include "probes.h"

#include <sqlite3.h>

namespace {

EngineCounts counts;

} // namespace

EngineCounts engineCounts()
{
    return counts;
}

extern "C" {

int __real_sqlite3_open_v2(const char *file, sqlite3 **db, int flags, const char *vfs);
int __real_sqlite3_step(sqlite3_stmt *stmt);

int __wrap_sqlite3_open_v2(const char *file, sqlite3 **db, int flags, const char *vfs)
{
    ++counts.opens;
    return __real_sqlite3_open_v2(file, db, flags, vfs);
}

int __wrap_sqlite3_step(sqlite3_stmt *stmt)
{
    const int rc = __real_sqlite3_step(stmt);
    sqlite3 *db = sqlite3_db_handle(stmt);
    // A writing statement that changed rows while autocommit was on has ended its own transaction,
    // so it counts as one commit.
    if (rc == SQLITE_DONE && !sqlite3_stmt_readonly(stmt) && sqlite3_get_autocommit(db)
        && sqlite3_changes(db) > 0)
        ++counts.commits;
    return rc;
}

} // extern "C"
