-- Print database (files\prndb.mdb). The plug-ins never create it: it ships with both tables,
-- and each run empties and refills them.
--
-- Types as in the catalogue schema: SMALLINT 16-bit, INTEGER 32-bit, REAL single precision
-- (stored through its shortest decimal text), DOUBLE double precision; texts compare without
-- regard to letter case.

-- The print list chosen last in the analysis window, one row per object row and per shown
-- material row. Readers take the rows in tree order: parentkey, parentkey1 to parentkey12,
-- then tmpkey, all ascending. A number column that a row does not set holds 0; a text column
-- that it does not set holds no value (NULL), which readers tell apart from the empty text.
-- tmpkey grows with the order in which the rows were added.
CREATE TABLE prn1 (
    tmpkey       INTEGER PRIMARY KEY,
    -- row kind: 0 design object, 1 catalogue object, 8 material line
    "key"        SMALLINT NOT NULL DEFAULT 0,
    -- group number after the top rows are sorted; before that the root's node index (1)
    parentkey    INTEGER NOT NULL DEFAULT 0,
    -- node path: column k holds the node index at level k down to the row's own node
    parentkey1   INTEGER NOT NULL DEFAULT 0,
    parentkey2   INTEGER NOT NULL DEFAULT 0,
    parentkey3   INTEGER NOT NULL DEFAULT 0,
    parentkey4   INTEGER NOT NULL DEFAULT 0,
    parentkey5   INTEGER NOT NULL DEFAULT 0,
    parentkey6   INTEGER NOT NULL DEFAULT 0,
    parentkey7   INTEGER NOT NULL DEFAULT 0,
    parentkey8   INTEGER NOT NULL DEFAULT 0,
    parentkey9   INTEGER NOT NULL DEFAULT 0,
    parentkey10  INTEGER NOT NULL DEFAULT 0,
    parentkey11  INTEGER NOT NULL DEFAULT 0,
    parentkey12  INTEGER NOT NULL DEFAULT 0,
    parentkey13  INTEGER NOT NULL DEFAULT 0,
    parentkey14  INTEGER NOT NULL DEFAULT 0,
    parentkey15  INTEGER NOT NULL DEFAULT 0,
    -- model, type and colour captions
    model        TEXT COLLATE NOCASE,
    descr        TEXT COLLATE NOCASE,
    -- quantity, right-aligned in 6 characters
    posot        TEXT COLLATE NOCASE,
    d1h          TEXT COLLATE NOCASE,
    d1           TEXT COLLATE NOCASE,
    d1f          TEXT COLLATE NOCASE,
    d2h          TEXT COLLATE NOCASE,
    d2           TEXT COLLATE NOCASE,
    d2f          TEXT COLLATE NOCASE,
    d3h          TEXT COLLATE NOCASE,
    d3           TEXT COLLATE NOCASE,
    d3f          TEXT COLLATE NOCASE,
    d4h          TEXT COLLATE NOCASE,
    d4           TEXT COLLATE NOCASE,
    d4f          TEXT COLLATE NOCASE,
    -- handle caption of an object row
    handle       TEXT COLLATE NOCASE,
    -- price, right-aligned in 10 characters
    price        TEXT COLLATE NOCASE,
    -- cut list of a grouped material row
    cutdim       TEXT COLLATE NOCASE,
    -- object code, or the supplier's code of a material
    code         TEXT COLLATE NOCASE,
    -- number carried in the notes of an object row
    des3         DOUBLE NOT NULL DEFAULT 0
);
-- The renumbering of the top groups updates by parentkey and parentkey1.
CREATE INDEX prn1_group ON prn1 (parentkey, parentkey1);

-- Parts of the solution's wardrobes, written by the wardrobe export, read by the analysis.
-- Sizes in centimetres; every column keeps the fraction written.
CREATE TABLE TimObjs (
    NoofItems REAL NOT NULL DEFAULT 0,
    TOBJ_CA   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SC   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_GR   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SG   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_AS   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SA   SMALLINT NOT NULL DEFAULT 0,
    -- nominal sizes of the register object (TOBJ_ST carries its fixed value)
    TOBJ_L    REAL NOT NULL DEFAULT 0,
    TOBJ_W    REAL NOT NULL DEFAULT 0,
    TOBJ_H    REAL NOT NULL DEFAULT 0,
    TOBJ_ST   REAL NOT NULL DEFAULT 0,
    -- real sizes of the part
    Rsize_L   DOUBLE NOT NULL DEFAULT 0,
    Rsize_W   DOUBLE NOT NULL DEFAULT 0,
    Rsize_H   DOUBLE NOT NULL DEFAULT 0,
    Rsize_ST  DOUBLE NOT NULL DEFAULT 0,
    ID_SMD_MD SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL SMALLINT NOT NULL DEFAULT 0
);
