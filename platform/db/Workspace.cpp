/*
 * Remembers weak references to the connections of the databases it opens, and Close closes those
 * still alive. The databases themselves keep their connections alive.
 */
#include "platform/db/Workspace.h"

#include "platform/db/DbConnection.h"

namespace morvi {

Workspace::Workspace(std::string name, std::string user, std::string_view /*password*/)
    : name_(std::move(name)), user_(std::move(user)) {}

Workspace::~Workspace() = default;

Database Workspace::Track(Database db) {
    // The workspace's error is copied from the database's whether it opened or not.
    lastError_ = db.LastError();
    if (db.IsOpen())
        connections_.push_back(db.connection_);
    return db;
}

Database Workspace::OpenDatabase(const std::string& path, bool readOnly,
                                 std::string_view /*connect*/) {
    Database db;
    db.Open(path, readOnly);
    return Track(std::move(db));
}

Database Workspace::CreateDatabase(const std::string& path, std::string_view /*connect*/) {
    Database db;
    db.Create(path);
    return Track(std::move(db));
}

void Workspace::Close() {
    for (const auto& weak : connections_)
        if (auto connection = weak.lock())
            connection->Close();
    connections_.clear();
}

} // namespace morvi
