-- Accounting views: cheques held and issued.
CREATE VIEW V_ChequesEnCartera AS
  SELECT ID, IdBanco, NroComprobanteBancario, Importe, FECHA, VENCIMIENTO AS Vencimiento, CLEARING AS Clearing,
         CUENTA AS Cuenta, CUENTAORIGEN AS CuentaOrigen, PROPIO AS ChPropio
  FROM MV_CHEQUES WHERE PROPIO = 0 AND ENCARTERA = 1;

CREATE VIEW V_ChequesFirmados AS
  SELECT ID, CUENTA, IdBanco, NroComprobanteBancario, Importe, FECHA FROM MV_CHEQUES WHERE PROPIO = 1;
