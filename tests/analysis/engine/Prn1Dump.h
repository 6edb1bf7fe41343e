#pragma once
// The print table prn1 as readable text, one row a line in the readers' tree order: tmpkey,
// kind, parentkey and the node path (parentkey1 on, up to the last column set), then every text
// column quoted, or NULL when it holds no value, and des3.
#include "platform/db/Database.h"

#include <string>

inline std::string DumpPrn1(morvi::Database& db) {
    const char* texts[] = {"model", "descr",  "posot", "d1h",    "d1",  "d1f", "d2h",
                           "d2",    "d2f",    "d3h",   "d3",     "d3f", "d4h", "d4",
                           "d4f",   "handle", "price", "cutdim", "code"};
    auto rows = db.OpenRecordset(
        "SELECT * FROM prn1 ORDER BY parentkey, parentkey1, parentkey2, parentkey3, parentkey4, "
        "parentkey5, parentkey6, parentkey7, parentkey8, parentkey9, parentkey10, parentkey11, "
        "parentkey12, tmpkey");
    if (!rows)
        return "<" + db.LastError() + ">\n";
    std::string dump;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        dump += "#" + rows->Field("tmpkey").AsText() + " key=" + rows->Field("key").AsText() +
                " parentkey=" + rows->Field("parentkey").AsText() + " path=";
        int last = 0;
        for (int k = 1; k <= 15; ++k)
            if (rows->Field("parentkey" + std::to_string(k)).AsLong() != 0)
                last = k;
        for (int k = 1; k <= last; ++k)
            dump += (k > 1 ? "." : "") + rows->Field("parentkey" + std::to_string(k)).AsText();
        for (const char* column : texts) {
            const morvi::DbValue value = rows->Field(column);
            dump += std::string(" ") + column + "=" +
                    (value.IsNull() ? std::string("NULL") : "\"" + value.AsText() + "\"");
        }
        dump += " des3=" + rows->Field("des3").AsText() + "\n";
    }
    return dump;
}
