-- Accounting views: cheques held and issued, and the open balance of every voucher by account.
CREATE VIEW V_ChequesEnCartera AS
  SELECT ID, IdBanco, NroComprobanteBancario, Importe, FECHA, VENCIMIENTO AS Vencimiento, CLEARING AS Clearing,
         CUENTA AS Cuenta, CUENTAORIGEN AS CuentaOrigen, PROPIO AS ChPropio
  FROM MV_CHEQUES WHERE PROPIO = 0 AND ENCARTERA = 1;

CREATE VIEW V_ChequesFirmados AS
  SELECT ID, CUENTA, IdBanco, NroComprobanteBancario, Importe, FECHA FROM MV_CHEQUES WHERE PROPIO = 1;

CREATE VIEW VE_CPTES_SALDOS_TODOS_UNEG AS
  SELECT CUENTA AS Cuenta, TC, SUBSTRING(IDCOMPROBANTE, 1, 4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE, 5, 8) AS NUMERO,
         SUBSTRING(IDCOMPROBANTE, 13, 1) AS LETRA, ISNULL(SALDO, 0) AS Saldo
  FROM V_MV_CPTE;
