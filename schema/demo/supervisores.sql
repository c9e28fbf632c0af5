-- The demo users' identifications: ADMINISTRADOR (3421) approves as a supervisor the business
-- rules a voucher breaks, by its ID in the approval dialog's first key box.
UPDATE TA_USUARIOS SET ID = '3421' WHERE NOMBRE = 'ADMINISTRADOR'
UPDATE TA_USUARIOS SET ID = '3422' WHERE NOMBRE = 'MOSTRADOR'
