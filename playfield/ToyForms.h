#pragma once

class TApplication;

// Step 2 of the toy's start-up: its one form, Form1, which becomes the main window.
void CreateToyForms(TApplication& application);
