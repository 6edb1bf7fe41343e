-- Sketch database (files\QuellScetches.mdb): the sketches and pictures of register objects.
-- Type 0 a 2D sketch drawn from the sketch library, 1 a 3D picture whose Picture is a file name
-- relative to the pic3d\ folder. Code is the TOBJ_DES2 / TOBJ_DES3 of the register.
CREATE TABLE Scetches (
    Code    INTEGER NOT NULL,
    Type    SMALLINT NOT NULL DEFAULT 0,
    Picture TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX Scetches_Code ON Scetches (Code, Type);
