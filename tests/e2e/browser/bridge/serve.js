'use strict';
// A static server of one folder on 127.0.0.1 at a free port, as any web server would serve the
// page: each file with its type, a folder by its index.html, nothing outside the folder, nothing
// cached unasked. A test can have it serve the folder under a sub-path of the site (at), send a
// Content-Security-Policy with every file (policy), send the .wasm with another type (wasmType)
// or refuse it with a status (wasmStatus). Given a first script, it serves that at
// /bridge-first.js and puts it into each page before the page's own scripts. Paused, it answers
// nothing, as a server gone away.
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};
const kFirstScript = '/bridge-first.js';

function serve(root, { policy = '', wasmType = '', wasmStatus = 0, at = '', firstScript = '' } = {}) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    if (server.paused) {
      request.socket.destroy();
      return;
    }
    const headers = (type) => ({
      'Content-Type': type || 'application/octet-stream',
      // Stored by no cache without asking again, and so always the folder's files as they are
      // now; yet a page may be kept in the back/forward cache, which no-store would forbid.
      'Cache-Control': 'no-cache',
      ...(policy ? { 'Content-Security-Policy': policy } : {}),
    });
    if (firstScript && request.url === kFirstScript) {
      response.writeHead(200, headers(kTypes['.js'])).end(firstScript);
      return;
    }
    let file = '';
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (pathname.startsWith(at + '/'))
        file = path.join(root, path.normalize(pathname.slice(at.length)));
      // A folder's address is its index page, as web servers have it.
      if (file.endsWith(path.sep)) file += 'index.html';
    } catch {
      // A path that is not percent-encoded as it should be.
    }
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const extension = path.extname(file);
    if (extension === '.wasm' && wasmStatus) {
      response.writeHead(wasmStatus).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const type = extension === '.wasm' && wasmType ? wasmType : kTypes[extension];
      if (firstScript && extension === '.html')
        body = body.toString('utf8').replace('<head>', `<head><script src="${kFirstScript}"></script>`);
      response.writeHead(200, headers(type));
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
