-- Demo print database, laid onto common/schema/prndb.sql by
-- scripts/make-demo-folder. prn1 starts empty (the analysis fills it); TimObjs holds the parts of
-- a two-door wardrobe of catalogue 1 as the wardrobe export writes them (centimetres), so that
-- the print-database source of the analysis has something to read.
INSERT INTO TimObjs (NoofItems, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, TOBJ_SA, TOBJ_L,
                     TOBJ_W, TOBJ_H, TOBJ_ST, Rsize_L, Rsize_W, Rsize_H, Rsize_ST, ID_SMD_MD,
                     ID_SMD_CT, ID_SMD_CL) VALUES
    (1, 2, 4, 4, 4, 1, 2, 60, 2.5, 268.9, 2.5, 240, 58, 2.5, 2.5, 0, 4, 4),
    (1, 2, 4, 4, 4, 1, 2, 60, 2.5, 268.9, 2.5, 240, 58, 2.5, 2.5, 0, 4, 4),
    (2, 2, 4, 6, 4, 1, 2, 0, 58, 0, 2.5, 97.4, 58, 2.5, 2.5, 0, 4, 4),
    (1, 2, 4, 7, 4, 1, 4, 0, 0, 0, 0.8, 237.5, 98.7, 0.8, 0.8, 0, 4, 4),
    (2, 2, 4, 8, 4, 1, 2, 0, 55, 0, 2.5, 97.4, 55, 2.5, 2.5, 0, 4, 4),
    (2, 2, 5, 9, 4, 1, 2, 0, 0, 0, 2.5, 232, 49.7, 2.5, 2.5, 1, 7, 0),
    (8, 4, 8, 10, 4, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 4, 8, 12, 1, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
