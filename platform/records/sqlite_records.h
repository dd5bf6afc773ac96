#pragma once
// The records store on SQLite: one table of (name, property, value). Writes are buffered and committed
// together by commit(), in one transaction, durable when commit() returns. A file that is not a
// database, or is damaged, is moved aside (its name plus ".damaged-" and a time), one line is logged,
// and the store starts empty.

#include "platform/services.h"

#include <map>
#include <memory>
#include <string>

namespace qv {

class SqliteRecords : public Records {
public:
    SqliteRecords(std::string path, Log& log);
    ~SqliteRecords() override;
    SqliteRecords(const SqliteRecords&) = delete;
    SqliteRecords& operator=(const SqliteRecords&) = delete;

    std::optional<std::string> get(std::string_view name, std::string_view property) override;
    void set(std::string_view name, std::string_view property, std::string_view value) override;
    void commit() override;
    void commitNewWrites() override;

    const std::string& path() const { return path_; }

private:
    struct Db;
    std::string path_;
    Log& log_;
    std::unique_ptr<Db> db_;
};

} // namespace qv
