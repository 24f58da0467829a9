'use strict';
// The key values WebDriver's actions press, by the KeyboardEvent.code each gives. The two keys a
// US keyboard lacks have no value of their own: a letter that layout lacks, which makes a
// key-down with no code, stands in for them.
const kKeyValues = {
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  ArrowLeft: '\uE012',
  Space: ' ',
  Enter: '\uE006',
  Tab: '\uE004',
  KeyA: 'a',
  ShiftLeft: '\uE008',
  AltLeft: '\uE00A',
  F4: '\uE034',
  F25: '\u00e9',
  LaunchApp2: '\u00e8',
};

function keyValue(code) {
  if (!(code in kKeyValues)) throw new Error(`no key value for the code ${code}`);
  return kKeyValues[code];
}

module.exports = { keyValue };
