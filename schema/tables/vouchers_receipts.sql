-- Receipts: an application of another voucher (a credit note, an earlier payment) listed under a
-- receipt names that receipt's type and key, so that the receipt's print lists it beside its own.
ALTER TABLE MV_APLICACION ADD TC_PRINT VARCHAR(4) NULL;
ALTER TABLE MV_APLICACION ADD IDCOMPROBANTE_PRINT VARCHAR(20) NULL;
-- The SUSS (social security) retention of a receipt's header, beside its other retentions.
ALTER TABLE V_MV_CPTE ADD RETSUSS_IMPORTE MONEY NULL;
