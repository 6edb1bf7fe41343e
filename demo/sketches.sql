-- Demo sketch database, laid onto analysis/foundation/schema/sketches.sql by
-- scripts/make-demo-folder. Type 0: a sketch of the sketch library; type 1: a picture in pic3d\.
INSERT INTO Scetches (Code, Type, Picture) VALUES
    (12, 0, ''), (13, 0, ''), (14, 0, ''), (22, 0, ''), (23, 0, ''), (24, 0, ''), (25, 0, ''),
    (31, 0, ''),
    -- front views of a door and a drawer front (sketches 40 and 41 of files\rull.lib)
    (41, 0, ''), (42, 0, ''),
    (1, 1, '001.bmp'), (2, 1, '002.bmp'), (3, 1, '003.bmp'), (4, 1, '004.bmp'), (5, 1, '005.bmp');
