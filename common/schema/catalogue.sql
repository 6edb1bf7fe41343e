-- Price catalogue database (files\QuellDB2.mdb).
--
-- One file holds every installed catalogue: each table but ZOR_LOGIST, ZOR_LOGIST1 and
-- XOBJ_DERAZAVA25_LINK carries TIM_ID, the catalogue a row belongs to, and every reader
-- restricts its queries to the TIM_ID of the catalogue under analysis.
--
-- Declared types follow the readers' conversions: SMALLINT a signed 16-bit value, INTEGER a
-- signed 32-bit one, TINYINT an unsigned byte, REAL a single-precision number (sizes in
-- centimetres, stored through their shortest decimal text), DOUBLE a double-precision one.
-- A flag is an integer; any value other than 0 counts as True. Texts compare without regard to
-- letter case (NOCASE, which the database layer replaces with a Greek-aware collation);
-- VARCHAR(n) gives the width the readers cut the text to.
--
-- Formula columns (*_FUN*, *NO_OF_ITEMS, TIMH_FUN) hold an ID_FUNCTION of table FUNCTION, or 0
-- for none. Parameter codes (class codes, ID_SMD_MD/CT/CL, TOBJ_HANDLE ...) are positions
-- within their kind of TIMPARAM: code n is the n-th row of the kind in TPAR_CODE order, 0 none.
--
-- The database is read only for the plug-ins; the catalogue maker's tools fill it.

-- Catalogue headers.
CREATE TABLE TIM_INFO (
    TIM_ID       SMALLINT NOT NULL PRIMARY KEY,
    TIM_UID      VARCHAR(36) COLLATE NOCASE NOT NULL,
    TIM_NAME     VARCHAR(30) COLLATE NOCASE NOT NULL DEFAULT '',
    TIM_VER      VARCHAR(20) COLLATE NOCASE NOT NULL DEFAULT '',
    TIM_CURRENCY INTEGER NOT NULL DEFAULT 0,
    -- 1: the catalogue taken for stored data that names no catalogue
    Prev72Def    SMALLINT NOT NULL DEFAULT 0
);

-- Parameter lists: the captions of every kind of code (TPAR_TYPE "CA", "SC", ... "EK").
CREATE TABLE TIMPARAM (
    TIM_ID    SMALLINT NOT NULL,
    TPAR_TYPE VARCHAR(2) COLLATE NOCASE NOT NULL,
    TPAR_LANG SMALLINT NOT NULL DEFAULT 0,
    TPAR_CODE INTEGER NOT NULL,
    TPAR_DESR TEXT COLLATE NOCASE DEFAULT '',
    -- non-zero: active
    TPAR_ST   SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX TIMPARAM_KIND ON TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE);

-- Item register.
CREATE TABLE TIMOBJ (
    ID_TIMOBJ   INTEGER NOT NULL,
    TIM_ID      SMALLINT NOT NULL,
    -- item code; %L %l %W %w %H %S %s %X are filled from the sizes of the object
    TOBJ_CODE   TEXT COLLATE NOCASE DEFAULT '',
    TOBJ_CA     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SC     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_GR     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SG     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_AS     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_SA     SMALLINT NOT NULL DEFAULT 0,
    TOBJ_L      REAL NOT NULL DEFAULT 0,
    TOBJ_W      REAL NOT NULL DEFAULT 0,
    TOBJ_H      REAL NOT NULL DEFAULT 0,
    -- the fixed value (thickness), compared with a design object's fourth size
    TOBJ_STAU   REAL NOT NULL DEFAULT 0,
    -- 1 active, 0 inactive
    TOBJ_ST     SMALLINT NOT NULL DEFAULT 1,
    -- sort key only
    TOBJ_D      INTEGER DEFAULT 0,
    -- 2D sketch code and 3D picture code (Scetches.Code)
    TOBJ_DES2   INTEGER DEFAULT 0,
    TOBJ_DES3   INTEGER DEFAULT 0,
    -- 0: own production specifications in TIMSMODEL_BP; else ID_SMD_ST of a TIMSMODEL set
    TOBJ_SMODEL INTEGER NOT NULL DEFAULT 0,
    TOBJ_HANDLE SMALLINT NOT NULL DEFAULT 0,
    -- 50 print-list flags "0"/"1"; Null takes the default flags
    PRN_FL      VARCHAR(50) COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_TIMOBJ)
);
CREATE INDEX TIMOBJ_CLASS ON TIMOBJ (TIM_ID, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, TOBJ_SA);

-- Structure links of a register object; TIMVORD_TYPE names the row ID_TIMVORD_REDIR leads to:
-- 0 a VORD row, 1 an SVORD, 2 a TIMOBJ row.
CREATE TABLE TIMVORD (
    ID_TIMVORD          INTEGER NOT NULL,
    TIM_ID              SMALLINT NOT NULL,
    ID_TIMOBJ           INTEGER NOT NULL,
    -- the model, type and colour the link applies to, 0 any
    TIMVORD_MD          SMALLINT NOT NULL DEFAULT 0,
    TIMVORD_CT          SMALLINT NOT NULL DEFAULT 0,
    TIMVORD_CL          SMALLINT NOT NULL DEFAULT 0,
    TIMVORD_NO_OF_ITEMS INTEGER NOT NULL DEFAULT 0,
    TIMVORD_FUN_L       INTEGER NOT NULL DEFAULT 0,
    TIMVORD_FUN_W       INTEGER NOT NULL DEFAULT 0,
    TIMVORD_FUN_H       INTEGER NOT NULL DEFAULT 0,
    TIMVORD_FUN_ST      INTEGER NOT NULL DEFAULT 0,
    TIMVORD_TYPE        TINYINT NOT NULL DEFAULT 0,
    ID_TIMVORD_REDIR    INTEGER NOT NULL DEFAULT 0,
    TIMVORD_HANDLE      SMALLINT NOT NULL DEFAULT 0,
    PRN_FL              VARCHAR(50) COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_TIMVORD)
);
CREATE INDEX TIMVORD_OBJ ON TIMVORD (TIM_ID, ID_TIMOBJ);

-- Structure rows: one material line each.
CREATE TABLE VORD (
    ID_VORD     INTEGER NOT NULL,
    TIM_ID      SMALLINT NOT NULL,
    ID_YLIKO    INTEGER NOT NULL DEFAULT 0,
    PER_VORD    TEXT COLLATE NOCASE DEFAULT '',
    -- quantity formula; Null takes the parent's quantity
    NO_OF_ITEMS INTEGER,
    COL1_HDR    TEXT COLLATE NOCASE DEFAULT '',
    COL2_HDR    TEXT COLLATE NOCASE DEFAULT '',
    COL3_HDR    TEXT COLLATE NOCASE DEFAULT '',
    COL4_HDR    TEXT COLLATE NOCASE DEFAULT '',
    COL5_HDR    TEXT COLLATE NOCASE DEFAULT '',
    COL1_FTR    TEXT COLLATE NOCASE DEFAULT '',
    COL2_FTR    TEXT COLLATE NOCASE DEFAULT '',
    COL3_FTR    TEXT COLLATE NOCASE DEFAULT '',
    COL4_FTR    TEXT COLLATE NOCASE DEFAULT '',
    COL5_FTR    TEXT COLLATE NOCASE DEFAULT '',
    COL1_FUN    INTEGER NOT NULL DEFAULT 0,
    COL2_FUN    INTEGER NOT NULL DEFAULT 0,
    COL3_FUN    INTEGER NOT NULL DEFAULT 0,
    COL4_FUN    INTEGER NOT NULL DEFAULT 0,
    COL5_FUN    INTEGER NOT NULL DEFAULT 0,
    -- cost formula (read as text)
    TIMH_FUN    INTEGER NOT NULL DEFAULT 0,
    PRN_FL      VARCHAR(50) COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_VORD)
);

-- Sub-structures; SVORD_TYPE 1 takes all items, 2 to 4 ask (next appearance, next order,
-- next set of orders).
CREATE TABLE SVORD (
    ID_SVORD   INTEGER NOT NULL,
    TIM_ID     SMALLINT NOT NULL,
    SVORD_TYPE TINYINT NOT NULL DEFAULT 1,
    PER_SVORD  TEXT COLLATE NOCASE DEFAULT '',
    PRN_FL     VARCHAR(50) COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_SVORD)
);

-- Items of a sub-structure; SVORD_REDIR_TYPE as TIMVORD_TYPE.
CREATE TABLE SVORD_ITEM (
    ID_SVORD_ITEM     INTEGER NOT NULL,
    TIM_ID            SMALLINT NOT NULL,
    ID_SVORD          INTEGER NOT NULL,
    SVORD_FUN_L       INTEGER NOT NULL DEFAULT 0,
    SVORD_FUN_W       INTEGER NOT NULL DEFAULT 0,
    SVORD_FUN_H       INTEGER NOT NULL DEFAULT 0,
    SVORD_FUN_ST      INTEGER NOT NULL DEFAULT 0,
    SVORD_NO_OF_ITEMS INTEGER NOT NULL DEFAULT 0,
    SVORD_REDIR_TYPE  TINYINT NOT NULL DEFAULT 0,
    ID_SVORD_REDIR    INTEGER NOT NULL DEFAULT 0,
    SVORD_HANDLE      SMALLINT NOT NULL DEFAULT 0,
    -- Null shows as "....."
    PER_SVORD         TEXT COLLATE NOCASE,
    PRN_FL            VARCHAR(50) COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_SVORD_ITEM)
);
CREATE INDEX SVORD_ITEM_SVORD ON SVORD_ITEM (TIM_ID, ID_SVORD);

-- Materials. OMAD_TYPE: 1 grouped pieces, 2 pieces packed into stock lengths of OMAD_DIAST.
CREATE TABLE YLIKO (
    ID_YLIKO     INTEGER NOT NULL,
    TIM_ID       SMALLINT NOT NULL,
    PER_YLIKO    TEXT COLLATE NOCASE DEFAULT '',
    -- non-zero: lines of this material may be grouped
    OMAD_ALLOW   TINYINT NOT NULL DEFAULT 0,
    OMAD_TYPE    TINYINT NOT NULL DEFAULT 0,
    OMAD_DIAST   DOUBLE NOT NULL DEFAULT 0,
    -- length added to every piece
    PROSTH_MHKOS REAL NOT NULL DEFAULT 0,
    ID_PROM      INTEGER NOT NULL DEFAULT 0,
    -- 0: own production specifications in YL_SMODEL_BP; else ID_SMD_ST of a TIMSMODEL set
    YL_SMODEL    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TIM_ID, ID_YLIKO)
);

-- Suppliers.
CREATE TABLE PROMHTHEYTHS (
    ID_PROM  INTEGER NOT NULL,
    TIM_ID   SMALLINT NOT NULL,
    PER_PROM TEXT COLLATE NOCASE DEFAULT '',
    PRIMARY KEY (TIM_ID, ID_PROM)
);

-- Shared production-specification sets: several rows per ID_SMD_ST.
CREATE TABLE TIMSMODEL (
    TIM_ID    SMALLINT NOT NULL,
    ID_SMD_ST INTEGER NOT NULL,
    ID_SMD_MD SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL SMALLINT NOT NULL DEFAULT 0,
    -- price category (YL_PRICE.ID_PAR_PC)
    ID_SMD_PC SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX TIMSMODEL_SET ON TIMSMODEL (TIM_ID, ID_SMD_ST);

-- A register object's own production specifications.
CREATE TABLE TIMSMODEL_BP (
    TIM_ID    SMALLINT NOT NULL,
    ID_TIMOBJ INTEGER NOT NULL,
    ID_SMD_MD SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX TIMSMODEL_BP_OBJ ON TIMSMODEL_BP (TIM_ID, ID_TIMOBJ);

-- A material's own production specifications with their price categories. Material pricing
-- reads them as YL_SMODEL_BP, the production-specification chooser as YLIKO_SMODEL_BP: one
-- table and a view on it, so both always find the same rows.
CREATE TABLE YL_SMODEL_BP (
    TIM_ID    SMALLINT NOT NULL,
    ID_YLIKO  INTEGER NOT NULL,
    ID_SMD_MD SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_PC SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX YL_SMODEL_BP_YLIKO ON YL_SMODEL_BP (TIM_ID, ID_YLIKO);
CREATE VIEW YLIKO_SMODEL_BP AS
    SELECT TIM_ID, ID_YLIKO, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL, ID_SMD_PC FROM YL_SMODEL_BP;

-- Material prices per price category, in the catalogue's currency. TROP_KOSTOL_YLIKO is the
-- costing method: -1 or 0 by quantity (or by stock length for packed materials), 1 by the
-- quantity times the first print column (a length or an area), anything else costs nothing.
CREATE TABLE YL_PRICE (
    TIM_ID            SMALLINT NOT NULL,
    ID_YLIKO          INTEGER NOT NULL,
    ID_PAR_PC         SMALLINT NOT NULL DEFAULT 0,
    YL_PRICE_VAL      DOUBLE NOT NULL DEFAULT 0,
    TROP_KOSTOL_YLIKO SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX YL_PRICE_YLIKO ON YL_PRICE (TIM_ID, ID_YLIKO, ID_PAR_PC);

-- The supplier's code of a material per production specification.
CREATE TABLE YL_CODE (
    TIM_ID      SMALLINT NOT NULL,
    ID_YLIKO    INTEGER NOT NULL,
    ID_SMD_MD   SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CT   SMALLINT NOT NULL DEFAULT 0,
    ID_SMD_CL   SMALLINT NOT NULL DEFAULT 0,
    YL_CODE_TXT TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX YL_CODE_YLIKO ON YL_CODE (TIM_ID, ID_YLIKO);

-- Formulas of the catalogue's formula language; Null reads as empty.
CREATE TABLE FUNCTION (
    ID_FUNCTION   INTEGER NOT NULL,
    TIM_ID        SMALLINT NOT NULL,
    FUNCTION_DATA TEXT COLLATE NOCASE,
    PRIMARY KEY (TIM_ID, ID_FUNCTION)
);

-- Structure parameters: name, default value ("," read as ".") and ask type (1 plain,
-- 2 every appearance, 3 every design, 4 all designs).
CREATE TABLE PARAM_VORD (
    TIM_ID       SMALLINT NOT NULL,
    PER_PAR_VORD TEXT COLLATE NOCASE NOT NULL,
    VAL_PAR_VORD TEXT COLLATE NOCASE DEFAULT '',
    DPAR_ASK     SMALLINT NOT NULL DEFAULT 1
);
CREATE INDEX PARAM_VORD_CAT ON PARAM_VORD (TIM_ID);

-- Stock-keeping data of the firm, looked up by item code (no catalogue id).
CREATE TABLE ZOR_LOGIST (
    CODE  TEXT COLLATE NOCASE NOT NULL,
    price DOUBLE,
    -- quantity factor; may be empty
    fyra  DOUBLE
);
CREATE INDEX ZOR_LOGIST_CODE ON ZOR_LOGIST (CODE);

CREATE TABLE ZOR_LOGIST1 (
    CODE     TEXT COLLATE NOCASE NOT NULL,
    STORAGE  TEXT COLLATE NOCASE,
    -- unit of measure code "0" to "4"
    MatInfo1 TEXT COLLATE NOCASE
);
CREATE INDEX ZOR_LOGIST1_CODE ON ZOR_LOGIST1 (CODE);

-- Wardrobe part kinds (USEID) and the register objects that serve them; the register object
-- decides the catalogue.
CREATE TABLE XOBJ_DERAZAVA25_LINK (
    TYPEID    INTEGER NOT NULL DEFAULT 0,
    USEID     INTEGER NOT NULL,
    TIMOBJ_ID INTEGER NOT NULL
);
CREATE INDEX XOBJ_DERAZAVA25_LINK_USE ON XOBJ_DERAZAVA25_LINK (USEID);
