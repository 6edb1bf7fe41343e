-- Solution database of the host (the path comes from the host). The plug-ins read these tables
-- and never write them; sizes are in millimetres.
--
-- Types as in the catalogue schema: SMALLINT 16-bit, INTEGER 32-bit, REAL single precision;
-- texts compare without regard to letter case.

-- The customer: the first row.
CREATE TABLE CustomerData (
    Name    TEXT COLLATE NOCASE,
    SurName TEXT COLLATE NOCASE
);

CREATE TABLE SolutionData (
    Solution INTEGER NOT NULL,
    Name     TEXT COLLATE NOCASE
);

-- The catalogue each object of a solution belongs to; one row per object.
CREATE TABLE TimData (
    Solution  INTEGER NOT NULL,
    Tim_ObjId INTEGER NOT NULL,
    Tim_Uid   VARCHAR(36) COLLATE NOCASE NOT NULL,
    TIM_NAME  VARCHAR(30) COLLATE NOCASE DEFAULT ''
);
CREATE INDEX TimData_Solution ON TimData (Solution, Tim_ObjId);

-- Design objects of the solution.
CREATE TABLE TimObj (
    Solution    INTEGER NOT NULL,
    -- TimData.Tim_ObjId
    TimokId     INTEGER NOT NULL,
    -- the object's id within the solution
    id          INTEGER NOT NULL,
    -- flags of the object
    modifier    INTEGER NOT NULL DEFAULT 0,
    TOBJ_CA     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SC     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_GR     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SG     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_AS     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SA     SMALLINT NOT NULL DEFAULT 0,
    -- nominal sizes
    TOBJ_L      REAL NOT NULL DEFAULT 0,
    TOBJ_W      REAL NOT NULL DEFAULT 0,
    TOBJ_H      REAL NOT NULL DEFAULT 0,
    TOBJ_ST     REAL NOT NULL DEFAULT 0,
    ID_SMD_MD   SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT   SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL   SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SMODEL INTEGER NOT NULL DEFAULT 0,
    handle      SMALLINT NOT NULL DEFAULT 0,
    -- real sizes
    Rsize_L     REAL NOT NULL DEFAULT 0,
    Rsize_W     REAL NOT NULL DEFAULT 0,
    Rsize_H     REAL NOT NULL DEFAULT 0,
    Rsize_ST    REAL NOT NULL DEFAULT 0,
    -- the object's 3D identity in the host
    Id3d        TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX TimObj_Solution ON TimObj (Solution, TimokId);

-- Changes made to objects since the last order. ObjType 1: a TimObj object (ObjId = TimObj.id);
-- LabelId -1: the material category MtrCat changed, other values a label.
CREATE TABLE CL_Changes (
    Solution INTEGER NOT NULL,
    ObjId    INTEGER NOT NULL,
    ObjType  INTEGER NOT NULL DEFAULT 1,
    LabelId  INTEGER NOT NULL DEFAULT 0,
    MtrCat   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX CL_Changes_Obj ON CL_Changes (Solution, ObjId, ObjType);
