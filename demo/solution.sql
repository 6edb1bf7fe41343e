-- Demo solution database of the host, laid onto common/schema/solution.sql by
-- scripts/make-demo-folder. Sizes in millimetres.
--
-- Solution 1, "Κουζίνα και υπνοδωμάτιο": a kitchen of catalogue 1 (ZOR 7.3). The tall cabinet
-- is lacquered anthracite, one wall cabinet grey; the double base cabinet's material category
-- changed since the last order (CL_Changes), so its specification is asked again; the first
-- cabinet changed only a label, which asks nothing.
-- Solution 2, "Παλιά κουζίνα": two cabinets of the older catalogue 2 (ZOR 7.2).

INSERT INTO CustomerData (Name, SurName) VALUES ('Γιώργος', 'Παπαδόπουλος');

INSERT INTO SolutionData (Solution, Name) VALUES
    (1, 'Κουζίνα και υπνοδωμάτιο'),
    (2, 'Παλιά κουζίνα');

INSERT INTO TimData (Solution, Tim_ObjId, Tim_Uid, TIM_NAME) VALUES
    (1, 101, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 102, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 103, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 104, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 105, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 106, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 107, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (1, 108, '6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01', 'ZOR 7.3 Κουζίνες-Ντουλάπες'),
    (2, 201, '0B7E4D22-19C6-4A0F-8E3B-2D4F6A8C0E12', 'ZOR 7.2 Κουζίνες'),
    (2, 202, '0B7E4D22-19C6-4A0F-8E3B-2D4F6A8C0E12', 'ZOR 7.2 Κουζίνες');

-- Design objects: classification codes, nominal and real sizes, model, type and colour,
-- handle side (1 right, 2 left: "ΔΕ" and "ΑΡ" in the print table) and the 3D identity (which
-- names the object's picture).
INSERT INTO TimObj (Solution, TimokId, id, modifier, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_ST, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL,
                    TOBJ_SMODEL, handle, Rsize_L, Rsize_W, Rsize_H, Rsize_ST, Id3d) VALUES
    (1, 101, 1, 8, 1, 1, 1, 1, 1, 1, 600, 560, 720, 18, 1, 1, 1, 1, 1, 600, 560, 720, 18, '1'),
    (1, 102, 2, 0, 1, 1, 1, 1, 1, 1, 450, 560, 720, 18, 1, 1, 1, 1, 2, 438, 560, 720, 18, '1'),
    (1, 103, 3, 8, 1, 1, 2, 1, 1, 1, 800, 560, 720, 18, 1, 1, 1, 1, 0, 800, 560, 720, 18, '2'),
    (1, 104, 4, 0, 1, 1, 3, 3, 1, 1, 600, 560, 720, 18, 1, 1, 1, 1, 0, 600, 560, 720, 18, '5'),
    (1, 105, 5, 0, 1, 2, 1, 1, 1, 1, 600, 330, 720, 18, 1, 1, 1, 1, 0, 600, 330, 720, 18, '3'),
    (1, 106, 6, 0, 1, 2, 2, 1, 1, 1, 800, 330, 720, 18, 1, 1, 1, 1, 0, 800, 330, 720, 18, '3'),
    (1, 107, 7, 0, 1, 3, 1, 1, 1, 1, 600, 560, 2100, 18, 2, 2, 8, 1, 1, 600, 560, 2100, 18, '4'),
    (1, 108, 8, 0, 1, 2, 1, 1, 1, 1, 400, 330, 720, 18, 1, 1, 2, 1, 2, 400, 330, 720, 18, '3'),
    (2, 201, 1, 0, 1, 1, 1, 1, 1, 1, 600, 560, 720, 18, 1, 1, 1, 1001, 1, 600, 560, 720, 18, '1'),
    (2, 202, 2, 0, 1, 2, 1, 1, 1, 1, 600, 330, 720, 18, 1, 1, 1, 1001, 2, 600, 330, 720, 18, '3');

-- LabelId -1: the material category MtrCat changed; other values a label.
INSERT INTO CL_Changes (Solution, ObjId, ObjType, LabelId, MtrCat) VALUES
    (1, 1, 1, 17, 0),
    (1, 3, 1, -1, 2);
